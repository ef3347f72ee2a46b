// The other way round: commands written as bytes that DecodeGameInput reads back as the same
// commands. The seed converter uses it to turn scenarios into a starting corpus.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input.h"

namespace game_fuzz {

// Builds one fuzz input by appending to a single byte string. The constructor must come first in
// the layout: it writes the flags byte, the settings text and the NUL that ends it. Each public
// method after that appends one command, or for long runs several, in call order, and bytes()
// gives the result so far. The private helpers fix the operand layout that ReadCommand expects, so
// a change on either side needs the same change on the other.
class InputWriter {
 public:
  // The flags and the settings file; nullopt: no Quillmore.ini. A file with a mark or in UTF-16
  // is written as its text with that encoding in the flags (a UTF-16 unit keeps its low byte).
  InputWriter(const std::optional<std::string>& settings, bool timerNearWrap) {
    const quillmore::TextEncoding encoding =
        settings ? quillmore::EncodingOf(*settings) : quillmore::TextEncoding::Utf8;
    // A UTF-16 little endian file with a mark has encoding 2, so with timerNearWrap the byte is 2
    // << 2 | 2 = 10.
    bytes_ +=
        static_cast<char>((settings ? 0 : kNoSettingsFile) | (timerNearWrap ? kTimerNearWrap : 0) |
                          static_cast<int>(FlagOf(encoding)) << kSettingsEncodingShift);
    if (settings) {
      const std::string text = TextOf(*settings, encoding);
      // The decoder ends the settings at the first NUL, so anything kept after one would be read
      // as commands.
      bytes_ += text.substr(0, text.find('\0'));
    }
    // Needed even without settings: DecodeGameInput returns no commands when it finds no NUL.
    bytes_ += '\0';
  }

  const std::string& bytes() const { return bytes_; }

  void RunFrames(std::int64_t frames) {
    // Takes blocks of 16 frames, at most 256 blocks per command, and leaves under 16 for the loop
    // below. 5000 frames become 4096 (byte 255), 896 (byte 55) and 8 (byte 7). Zero or a negative
    // count writes nothing.
    for (; frames >= 16; frames -= std::min<std::int64_t>(frames / 16, 256) * 16) {
      Op(Op::RunLongFrames);
      Byte(static_cast<std::uint8_t>(std::min<std::int64_t>(frames / 16, 256) - 1));
    }
    for (; frames > 0; frames -= std::min<std::int64_t>(frames, 256)) {
      Op(Op::RunFrames);
      Byte(static_cast<std::uint8_t>(std::min<std::int64_t>(frames, 256) - 1));
    }
  }
  void SetMoney(std::int32_t cents) { Amount(Op::SetMoney, cents); }
  void ChangeMoney(std::int32_t cents) { Amount(Op::ChangeMoney, cents); }
  void Minigame(int which) { OpAnd(Op::Minigame, static_cast<std::uint8_t>(which)); }
  void Notification(bool showing) { OpAnd(Op::Notification, showing ? 1 : 0); }
  // motion: 0 press, 1 down, 2 up, 3 press with Ctrl let go before the key
  void Key(std::uint8_t code, int motion) {
    // The motion sits in the top two bits; the low six say that the key code follows, so codes
    // missing from kKeys work too.
    OpAnd(Op::Key, static_cast<std::uint8_t>(motion << 6 | kRawKey));
    Byte(code);
  }
  void FrameMs(std::int32_t ms) {
    // Choice 7 makes ReadFrameMs take a 16-bit value instead of one of its fixed steps.
    OpAnd(Op::FrameMs, 7);
    U16(static_cast<std::uint16_t>(std::clamp(ms, 0, 0xFFFF)));
  }
  void PropsetLoad(std::int32_t frames) {
    OpAnd(Op::PropsetLoad, static_cast<std::uint8_t>(std::clamp(frames, -128, 127)));
  }
  // type 0: a robbed ped
  void Event(std::uint32_t type, const std::vector<std::int32_t>& data) {
    const std::size_t items = std::min<std::size_t>(data.size(), 3);
    // Bit 0 stands for type 0 and means no type bytes follow; bits 1 and 2 hold the item count.
    // Two items of another type give 4.
    OpAnd(Op::Event, static_cast<std::uint8_t>(items << 1 | (type == 0 ? 1 : 0)));
    if (type != 0) U32(type);
    for (std::size_t i = 0; i < items; ++i) RawAmount(data[i]);
  }
  void ReloadSession() { Op(Op::ReloadSession); }
  void WriteSettings(const std::string& text) {
    // The length has to fit in one byte.
    const std::string kept = text.substr(0, 255);
    OpAnd(Op::WriteSettings, static_cast<std::uint8_t>(kept.size()));
    bytes_ += kept;
  }
  void RemoveSettings() { Op(Op::RemoveSettings); }
  void WriteTexts(const std::string& text) {
    const std::string kept = text.substr(0, 255);
    OpAnd(Op::WriteTexts, static_cast<std::uint8_t>(kept.size()));
    bytes_ += kept;
  }
  void Target(std::int32_t entity, std::int32_t seated) {
    Op(Op::Target);
    RawAmount(entity);
    Byte(static_cast<std::uint8_t>(std::clamp(seated, -128, 127)));
  }
  // 0 to 15 and -16 to -1 as they are; any other code as 15, which the game has not either.
  void GameLanguage(std::int32_t code) {
    // Negative codes land on 0xF0 to 0xFF, which ReadLanguage reads as signed; lower bytes it
    // takes modulo 16.
    OpAnd(Op::GameLanguage, static_cast<std::uint8_t>(code >= -16 && code <= 15 ? code : 15));
  }
  void Weapon(std::uint32_t hash) {
    Op(Op::Weapon);
    U32(hash);
  }
  void Pad(int slot, bool connected) {
    OpAnd(Op::Pad, static_cast<std::uint8_t>((slot & 3) | (connected ? 4 : 0)));
  }
  void Buttons(std::uint16_t buttons, bool leftTrigger, bool rightTrigger) {
    Op(Op::Buttons);
    U16(buttons);
    Byte(static_cast<std::uint8_t>((leftTrigger ? 1 : 0) | (rightTrigger ? 2 : 0)));
  }

 private:
  static SettingsEncoding FlagOf(quillmore::TextEncoding encoding) {
    switch (encoding) {
      case quillmore::TextEncoding::Utf8:
        break;
      case quillmore::TextEncoding::Utf8WithMark:
        return SettingsEncoding::Utf8WithMark;
      case quillmore::TextEncoding::Utf16LittleEndian:
        return SettingsEncoding::Utf16LittleEndian;
      case quillmore::TextEncoding::Utf16BigEndian:
        return SettingsEncoding::Utf16BigEndian;
      case quillmore::TextEncoding::Utf16LittleEndianNoMark:
        return SettingsEncoding::Utf16LittleEndianNoMark;
      case quillmore::TextEncoding::Utf16BigEndianNoMark:
        return SettingsEncoding::Utf16BigEndianNoMark;
    }
    return SettingsEncoding::Utf8;
  }
  static std::string TextOf(const std::string& file, quillmore::TextEncoding encoding) {
    const std::string body = file.substr(quillmore::MarkOf(encoding).size());
    if (!quillmore::IsUtf16(encoding)) return body;
    std::string text;
    // Index of the low byte within each unit; SavedAs puts a zero back as the high byte.
    const std::size_t low = quillmore::IsBigEndian(encoding) ? 1 : 0;
    for (std::size_t i = low; i < body.size(); i += 2) text += body[i];
    return text;
  }

  void Byte(std::uint8_t value) { bytes_ += static_cast<char>(value); }
  void Op(game_fuzz::Op op) {
    // These four have enumerators from 16 up, which OpOfByte would reduce modulo 16: Pad written
    // as 16 would come back as RunFrames.
    Byte(op == game_fuzz::Op::Pad            ? game_fuzz::kPadOpByte
         : op == game_fuzz::Op::Buttons      ? game_fuzz::kButtonsOpByte
         : op == game_fuzz::Op::GameLanguage ? game_fuzz::kGameLanguageOpByte
         : op == game_fuzz::Op::WriteTexts   ? game_fuzz::kWriteTextsOpByte
                                             : static_cast<std::uint8_t>(op));
  }
  void OpAnd(game_fuzz::Op op, std::uint8_t value) {
    Op(op);
    Byte(value);
  }
  void U16(std::uint16_t value) {
    Byte(static_cast<std::uint8_t>(value));
    Byte(static_cast<std::uint8_t>(value >> 8));
  }
  void U32(std::uint32_t value) {
    U16(static_cast<std::uint16_t>(value));
    U16(static_cast<std::uint16_t>(value >> 16));
  }
  void RawAmount(std::int32_t value) {
    // Form 6 of ReadAmount is a plain 32-bit value, so every amount survives exactly.
    Byte(6);
    U32(static_cast<std::uint32_t>(value));
  }
  void Amount(game_fuzz::Op op, std::int32_t cents) {
    Op(op);
    RawAmount(cents);
  }

  std::string bytes_;
};

}  // namespace game_fuzz
