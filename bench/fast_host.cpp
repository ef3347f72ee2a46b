#include "fast_host.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "host/host.h"
#include "host/natives.h"

namespace bench {
namespace {

constexpr std::size_t kMaxArgs = 16;

FastGame TheGame;
std::uint64_t CallHash = 0;
std::uint64_t Args[kMaxArgs] = {};
std::size_t ArgCount = 0;
std::uint64_t ResultArea[8] = {};

std::uint32_t Fnv1a(const char* text) {
  std::uint32_t hash = 2166136261u;
  for (; *text != '\0'; ++text) {
    hash ^= static_cast<unsigned char>(*text);
    hash *= 16777619u;
  }
  return hash;
}

// The plug-in hashes only names that are literals, so a text's address identifies it and a
// repeated name costs the host a table look-up instead of a walk over its characters.
struct CachedHash {
  const char* text = nullptr;
  std::uint32_t hash = 0;
};
CachedHash HashCache[64];

std::uint32_t CachedNameHash(const char* text) {
  const auto address = reinterpret_cast<std::uintptr_t>(text);
  CachedHash& entry = HashCache[(address ^ (address >> 6)) & 63];
  if (entry.text != text) entry = {text, Fnv1a(text)};
  return entry.hash;
}

const char* TextArg(std::size_t index) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(Args[index]));
}

void ReturnInt(std::int32_t value) {
  ResultArea[0] = static_cast<std::uint32_t>(value);
}

}  // namespace

FastGame& Game() {
  return TheGame;
}

std::uint32_t FastNameHash(const char* text) {
  return Fnv1a(text);
}

}  // namespace bench

using bench::TheGame;

extern "C" {

void scriptRegister(HINSTANCE, ScriptFunction) {}
void scriptUnregister(HINSTANCE) {}
void scriptWait(std::uint32_t) {}
void keyboardHandlerRegister(KeyboardHandler) {}
void keyboardHandlerUnregister(KeyboardHandler) {}

void nativeInit(std::uint64_t hash) {
  bench::CallHash = hash;
  bench::ArgCount = 0;
}

void nativePush64(std::uint64_t value) {
  if (bench::ArgCount < bench::kMaxArgs) bench::Args[bench::ArgCount++] = value;
}

std::uint64_t* nativeCall() {
  namespace n = quillmore::natives;
  using bench::ReturnInt;
  bench::ResultArea[0] = 0;
  switch (bench::CallHash) {
    case n::kPlayerCharacter:
      ReturnInt(TheGame.playerCharacter);
      break;
    case n::kGameTimer:
      ReturnInt(TheGame.gameTimer);
      TheGame.gameTimer += TheGame.timerStep;
      break;
    case n::kNameHash:
      bench::ResultArea[0] = bench::CachedNameHash(bench::TextArg(0));
      break;
    case n::kRunningMinigame:
      bench::ResultArea[0] = TheGame.runningMinigame;
      break;
    case n::kPlayerMoney:
      ReturnInt(TheGame.money);
      break;
    case n::kIsNotificationShowing:
      ReturnInt(TheGame.moneyNotificationShowing ? 1 : 0);
      break;
    case n::kAddMoney:
      TheGame.money += static_cast<std::int32_t>(bench::Args[0]);
      break;
    case n::kRemoveMoney:
      TheGame.money -= static_cast<std::int32_t>(bench::Args[0]);
      break;
    case n::kRemoveNotification:
      TheGame.moneyNotificationShowing = false;
      break;
    case n::kComposeText:
      bench::ResultArea[0] = 0x5000;
      break;
    case n::kPlayerTiedEntity:
      ReturnInt(0x1F02);
      break;
    case n::kHeldWeapon: {
      // Unarmed: the developer step then asks for an unarmed target, and finds none.
      const std::uint32_t unarmed = bench::CachedNameHash("WEAPON_UNARMED");
      std::memcpy(reinterpret_cast<void*>(static_cast<std::uintptr_t>(bench::Args[1])), &unarmed,
                  sizeof unarmed);
      break;
    }
    default:
      break;  // every other native of a pass has no result, or 0 means "none"
  }
  return bench::ResultArea;
}

DWORD GetTickCount() {
  return TheGame.tickCount;
}

// Only a settled game asks, and the benchmark settles none in its timed passes.
void GetLocalTime(SYSTEMTIME* time) {
  *time = SYSTEMTIME{2026, 12, 3, 16, 21, 4, 11, 0};
}

// A pass never saves; a key press of the benchmark's own may.
BOOL MoveFileExA(const char* existingFileName, const char* newFileName, DWORD) {
  return std::rename(existingFileName, newFileName) == 0;
}

DWORD GetLastError() {
  return 5;
}

namespace {

struct FastPadState {
  std::uint32_t packetNumber;
  std::uint16_t buttons;
  std::uint8_t triggers[2];
  std::int16_t thumbs[4];
};

DWORD FastXInputGetState(DWORD slot, void* state) {
  if (slot != 0 || !TheGame.padConnected) return 1167;
  const FastPadState answer{0, TheGame.padButtons, {}, {}};
  std::memcpy(state, &answer, sizeof answer);
  return 0;
}

int TheLibrary = 0;

}  // namespace

// XInput, whichever name is asked first.
HMODULE LoadLibraryA(const char*) {
  return reinterpret_cast<HMODULE>(&TheLibrary);
}

FARPROC GetProcAddress(HMODULE, const char*) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&FastXInputGetState));
}
}
