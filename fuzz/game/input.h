// What the game fuzzer reads an input as: a flags byte, the text of Quillmore.ini up to the
// first NUL byte, then commands, each an operation byte and its operands, that change the game
// between frames or run frames. Every byte string decodes to something playable (missing
// operand bytes read as 0), so the fuzzer's mutations are never wasted on rejected inputs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/text_encoding.h"

namespace game_fuzz {

enum class Op : std::uint8_t {
  RunFrames,     // value frames, 1 to 256
  SetMoney,      // value cents
  ChangeMoney,   // value cents, added with saturation as the game's purse does
  Minigame,      // value 0 none, 1 poker, 2 blackjack, 3 dominoes, 4 five finger fillet
  Notification,  // value 1 shows the game's money notification, 0 hides it
  Key,      // value key code, extra 0 press, 1 down, 2 up, 3 press with Ctrl let go before the key
  FrameMs,  // value game milliseconds per frame from now on
  TimerJump,       // value milliseconds the game timer skips before the next frame
  PropsetLoad,     // value frames a requested propset needs; negative: never
  Event,           // value event type, data its items
  ReloadSession,   // the game reloads its session before the next frame
  WriteSettings,   // text becomes Quillmore.ini, its last-write time one second later
  RemoveSettings,  // Quillmore.ini is deleted
  Target,          // value targeted entity (0 none), extra its seated flag
  Weapon,          // value the held weapon's hash
  RunLongFrames,   // value frames, 16 to 4096
  Pad,             // value slot 0 to 3, extra 1 connects a pad there, 0 takes it away
  Buttons,         // value the wButtons bits every connected pad holds, extra its triggers
                   // pulled (bit 0 left, bit 1 right; bits 2 and 3 pull it just short, 127)
  GameLanguage,    // value the code the game answers for its language from now on
  WriteTexts,  // text becomes Quillmore-texts.ini as it is, its last-write time one second later
};
// The operations an operation byte picks by its value modulo this count.
inline constexpr int kOpCount = 16;
// The operations that came later: byte values of their own, so that every input kept before
// them still decodes to the same game.
inline constexpr std::uint8_t kPadOpByte = 0xF4;
inline constexpr std::uint8_t kButtonsOpByte = 0xF5;
inline constexpr std::uint8_t kGameLanguageOpByte = 0xF6;
inline constexpr std::uint8_t kWriteTextsOpByte = 0xF7;

inline Op OpOfByte(std::uint8_t byte) {
  if (byte == kPadOpByte) return Op::Pad;
  if (byte == kButtonsOpByte) return Op::Buttons;
  if (byte == kGameLanguageOpByte) return Op::GameLanguage;
  if (byte == kWriteTextsOpByte) return Op::WriteTexts;
  return static_cast<Op>(byte % kOpCount);
}

struct Command {
  Op op = Op::RunFrames;
  std::int64_t value = 0;
  std::int64_t extra = 0;
  std::string text;
  std::vector<std::int32_t> data;
};

struct GameInput {
  std::optional<std::string> settings;  // absent: no Quillmore.ini at the start
  bool timerNearWrap = false;           // the game timer starts 200 frames before it wraps
  std::vector<Command> commands;
};

inline constexpr std::uint8_t kNoSettingsFile = 1;
inline constexpr std::uint8_t kTimerNearWrap = 2;

// Bits 2 to 4 of the flags byte: the encoding every settings text of the input is saved in,
// as Windows editors and tools save it; 6 and 7 save it as UTF-8, as 0 does.
enum class SettingsEncoding : std::uint8_t {
  Utf8,
  Utf8WithMark,
  Utf16LittleEndian,
  Utf16BigEndian,
  Utf16LittleEndianNoMark,
  Utf16BigEndianNoMark,
};
inline constexpr int kSettingsEncodingShift = 2;

// The text's bytes as UTF-16 code units, so that any byte survives the round trip.
inline std::string SavedAs(const std::string& text, SettingsEncoding encoding) {
  switch (encoding) {
    case SettingsEncoding::Utf8:
      return text;
    case SettingsEncoding::Utf8WithMark:
      return std::string(quillmore::kUtf8Mark) + text;
    case SettingsEncoding::Utf16LittleEndian:
    case SettingsEncoding::Utf16BigEndian:
    case SettingsEncoding::Utf16LittleEndianNoMark:
    case SettingsEncoding::Utf16BigEndianNoMark: {
      const bool big = encoding == SettingsEncoding::Utf16BigEndian ||
                       encoding == SettingsEncoding::Utf16BigEndianNoMark;
      const bool mark = encoding == SettingsEncoding::Utf16LittleEndian ||
                        encoding == SettingsEncoding::Utf16BigEndian;
      std::string saved;
      if (mark) saved = big ? quillmore::kUtf16BigEndianMark : quillmore::kUtf16LittleEndianMark;
      for (const char c : text) {
        saved += big ? '\0' : c;
        saved += big ? c : '\0';
      }
      return saved;
    }
  }
  return text;
}

// Keys by their low six bits; 63 takes the code from the next byte.
inline constexpr std::uint8_t kKeys[63] = {
    112, 113, 90, 78, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 65, 66, 67, 68, 69, 70, 71,
    72,  73,  74, 75, 76,  77,  79,  80,  81,  82,  83,  84,  85,  86,  87, 88, 89, 48, 49, 50, 51,
    52,  53,  54, 55, 56,  57,  13,  27,  32,  16,  17,  18,  37,  38,  39, 40, 9,  8,  46, 45, 0};
inline constexpr std::uint8_t kRawKey = 63;

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return pos_ >= bytes_.size(); }
  std::uint8_t Byte() { return done() ? 0 : static_cast<std::uint8_t>(bytes_[pos_++]); }
  std::uint32_t U16() { return Byte() | (std::uint32_t{Byte()} << 8); }
  std::uint32_t U32() { return U16() | (U16() << 16); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  std::string Text(std::size_t size) {
    const std::string_view text = bytes_.substr(std::min(pos_, bytes_.size()), size);
    pos_ += text.size();
    return std::string(text);
  }
  std::string_view Rest() {
    const std::string_view rest = bytes_.substr(std::min(pos_, bytes_.size()));
    pos_ = bytes_.size();
    return rest;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Amounts cluster where faults live: near 0, near the 32-bit bounds, and ordinary sums.
inline std::int64_t ReadAmount(ByteReader& in) {
  switch (in.Byte() % 8) {
    case 0:
      return in.Byte();
    case 1:
      return std::int64_t{in.Byte()} * 100;
    case 2:
      return -std::int64_t{in.Byte()};
    case 3:
      return INT32_MAX - std::int64_t{in.Byte()};
    case 4:
      return INT32_MIN + std::int64_t{in.Byte()};
    case 5:
      return std::int64_t{in.U16()} * 100;
    case 6:
      return in.I32();
    default:
      return INT32_MAX / (std::int64_t{in.Byte()} + 1);
  }
}

inline std::int64_t ReadFrameMs(ByteReader& in) {
  constexpr std::int64_t kSteps[] = {0, 1, 16, 33, 100, 1000, 5001};
  const std::uint8_t choice = in.Byte() % 8;
  return choice < 7 ? kSteps[choice] : std::int64_t{in.U16()};
}

// The game's language: the thirteen codes it has and a few it has not, above and below them.
inline std::int64_t ReadLanguage(ByteReader& in) {
  const std::uint8_t code = in.Byte();
  return code < 0xF0 ? code % 16 : static_cast<std::int8_t>(code);
}

inline Command ReadCommand(ByteReader& in) {
  Command command;
  command.op = OpOfByte(in.Byte());
  switch (command.op) {
    case Op::RunFrames:
      command.value = std::int64_t{in.Byte()} + 1;
      break;
    case Op::RunLongFrames:
      command.value = (std::int64_t{in.Byte()} + 1) * 16;
      break;
    case Op::SetMoney:
    case Op::ChangeMoney:
      command.value = ReadAmount(in);
      break;
    case Op::Minigame:
      command.value = in.Byte() % 5;
      break;
    case Op::Notification:
      command.value = in.Byte() & 1;
      break;
    case Op::Key: {
      const std::uint8_t key = in.Byte();
      command.extra = key >> 6;
      const std::uint8_t index = key & 63;
      command.value = index == kRawKey ? in.Byte() : kKeys[index];
      break;
    }
    case Op::FrameMs:
      command.value = ReadFrameMs(in);
      break;
    case Op::TimerJump:
      command.value = in.U32() & 0x3FFFFFFF;  // up to twelve days: never a step back
      break;
    case Op::PropsetLoad:
      command.value = static_cast<std::int8_t>(in.Byte());
      break;
    case Op::Event: {
      const std::uint8_t kind = in.Byte();
      command.value = (kind & 1) != 0 ? 0 : std::int64_t{in.U32()};  // 0: a robbed ped
      for (int items = kind >> 1 & 3; items > 0; --items)
        command.data.push_back(static_cast<std::int32_t>(ReadAmount(in)));
      break;
    }
    case Op::ReloadSession:
    case Op::RemoveSettings:
      break;
    case Op::WriteSettings:
      command.text = in.Text(in.Byte());
      break;
    case Op::Target:
      command.value = static_cast<std::int32_t>(ReadAmount(in));
      command.extra = static_cast<std::int8_t>(in.Byte());
      break;
    case Op::Weapon:
      command.value = in.U32();  // 0: unarmed
      break;
    case Op::Pad: {
      const std::uint8_t pad = in.Byte();
      command.value = pad & 3;
      command.extra = pad >> 2 & 1;
      break;
    }
    case Op::Buttons:
      command.value = in.U16();
      command.extra = in.Byte() & 15;
      break;
    case Op::GameLanguage:
      command.value = ReadLanguage(in);
      break;
    case Op::WriteTexts:
      // Bytes as they are: the file's encoding is found from them, as a player's editor left it.
      command.text = in.Text(in.Byte());
      break;
  }
  return command;
}

inline GameInput DecodeGameInput(std::string_view bytes) {
  GameInput input;
  ByteReader in(bytes);
  const std::uint8_t flags = in.Byte();
  const std::string_view rest = in.Rest();
  const std::size_t end = rest.find('\0');
  const auto encoding = static_cast<SettingsEncoding>(flags >> kSettingsEncodingShift & 7);
  if ((flags & kNoSettingsFile) == 0) {
    input.settings = SavedAs(std::string(rest.substr(0, end)), encoding);
  }
  input.timerNearWrap = (flags & kTimerNearWrap) != 0;
  if (end == std::string_view::npos) return input;
  ByteReader commands(rest.substr(end + 1));
  while (!commands.done()) {
    input.commands.push_back(ReadCommand(commands));
    Command& last = input.commands.back();
    if (last.op == Op::WriteSettings) last.text = SavedAs(last.text, encoding);
  }
  return input;
}

}  // namespace game_fuzz
