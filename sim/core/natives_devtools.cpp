// Entities, events, targeting, positions and propsets: what the developer tools touch.
#include <iterator>

#include "core/natives.h"

namespace sim {
namespace {

// Loading is simulated by counting frames: with propsetLoadFrames at 3, a propset requested in
// frame 100 is available from frame 103. A negative propsetLoadFrames keeps a request from ever
// completing, while a propset in propsetsLoaded needs no request.
bool PropsetAvailable(const Game& game, std::uint32_t propset) {
  if (game.propsetsLoaded.count(propset) != 0) return true;
  const auto requested = game.propsetRequestedAt.find(propset);
  if (requested == game.propsetRequestedAt.end() || game.propsetLoadFrames < 0) return false;
  return static_cast<std::int64_t>(game.frame) - requested->second >= game.propsetLoadFrames;
}

// Reports a mismatch without stopping the handler, which goes on to answer as if the right
// character had been passed.
void ExpectPlayerCharacter(NativeCall& c, std::size_t i) {
  if (c.Int(i) != c.game.playerCharacter) c.Fault("expected the player's character");
}

void ExpectPlayerId(NativeCall& c, std::size_t i) {
  if (c.Int(i) != c.game.playerId) c.Fault("expected the player identifier");
}

// Serves both the armed and the unarmed query. The caller's variable is written only when there is
// a target, so with a false result it keeps its old value. After a null address, which Pointer
// reports, the result slot is left alone too.
void Targeting(NativeCall& c) {
  c.ExpectArgs(2);
  ExpectPlayerId(c, 0);
  auto* entity = c.Pointer<std::int32_t>(1);
  if (entity == nullptr) return;
  if (c.game.targetedEntity != 0) *entity = c.game.targetedEntity;
  c.ReturnBool(c.game.targetedEntity != 0);
}

// Each handler checks the argument count first, then reads its arguments and changes the game or
// fills a result. A fault alone does not end a handler: missing arguments read as 0 and the work
// goes on, unless the handler returns.
const NativeInfo kNatives[] = {
    {0xA5C38736C426FCB8, "entity switch",
     [](NativeCall& c) {
       c.ExpectArgs(2);
       c.game.entitySwitch[c.Int(0)] = c.Int(1);
     }},
    {0x28A4BD2CEE236E19, "tools off call",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       if (c.UInt(0) != 5) c.Fault("expected 5");
       ++c.game.toolsOffCalls;
     }},
    {0x217E9DC48139933D, "player id",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.ReturnInt(c.game.playerId);
     }},
    {0xB48050D326E9A2F3, "player tied entity",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       ExpectPlayerId(c, 0);
       c.ReturnInt(c.game.tiedEntity);
     }},
    {0x5CE8DE5909565748, "event count",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       if (c.Int(0) != 0) c.Fault("expected event group 0");
       c.ReturnInt(static_cast<std::int32_t>(c.game.events.size()));
     }},
    {0xA85E614430EFF816, "event type",
     [](NativeCall& c) {
       c.ExpectArgs(2);
       // Read as unsigned, so an index of -1 becomes 4294967295 and fails the range test instead
       // of reaching before the first event.
       const auto index = static_cast<std::size_t>(c.UInt(1));
       // Fault returns void, so this reports and leaves in one statement, with the result slot
       // untouched.
       if (index >= c.game.events.size()) return c.Fault("event index out of range");
       c.ReturnUInt(c.game.events[index].type);
     }},
    {0x57EC5FA4D4D6AFCA, "event data",
     [](NativeCall& c) {
       c.ExpectArgs(4);
       const auto index = static_cast<std::size_t>(c.UInt(1));
       auto* buffer = c.Pointer<std::int32_t>(2);
       // A null buffer gives two faults, one from Pointer and this one.
       if (index >= c.game.events.size() || buffer == nullptr) return c.Fault("bad event query");
       const auto& data = c.game.events[index].data;
       // Stops at the caller's size or the end of the event's data, whichever comes first: with
       // size 4 and two values, buffer[2] and buffer[3] keep what they held.
       for (std::size_t i = 0; i < c.UInt(3) && i < data.size(); ++i) buffer[i] = data[i];
     }},
    {0x3A87E44BB9A01D54, "held weapon",
     [](NativeCall& c) {
       c.ExpectArgs(5);
       ExpectPlayerCharacter(c, 0);
       auto* weapon = c.Pointer<std::uint32_t>(1);
       if (weapon != nullptr) *weapon = c.game.heldWeapon;
     }},
    {0xAE663DDD99C8A670, "target while unarmed", Targeting},
    {0xA6817C110B830EAD, "target while armed", Targeting},
    {0xDEF3F1B071ABB197, "named flag",
     [](NativeCall& c) {
       c.ExpectArgs(2);
       if (c.Text(1) != "PedSeatedForMinigame") c.Fault("unknown flag name");
       const auto flag = c.game.seatedFlag.find(c.Int(0));
       // An entity without an entry reads as 0, the same as one whose flag is 0.
       c.ReturnInt(flag == c.game.seatedFlag.end() ? 0 : flag->second);
     }},
    {0xA86D5F069399F44D, "entity position",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       ExpectPlayerCharacter(c, 0);
       c.ReturnVec3(c.game.position);
     }},
    {0x24FA4267BB8D2431, "ground height",
     [](NativeCall& c) {
       c.ExpectArgs(5);
       // The values are dropped: the reads only report coordinates that are not zero-extended, and
       // the height is the same at any position.
       c.Float(0), c.Float(1), c.Float(2);
       auto* height = c.Pointer<float>(3);
       if (height != nullptr) *height = c.game.groundHeight;
     }},
    {0x3A52C59FFB2DEED8, "fixed N call",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       if (c.UInt(0) != 22 || c.UInt(1) != 0 || c.UInt(2) != 0) c.Fault("expected 22, 0, 0");
       ++c.game.fixedNCalls;
     }},
    {0x2412D9C05BB09B97, "entity direction",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       ExpectPlayerCharacter(c, 0);
       c.ReturnVec3(c.game.direction);
     }},
    {0x3B882A96EA77D5B1, "prepare placement",
     [](NativeCall& c) {
       c.ExpectArgs(5);
       // 30.0 has an exact float form, so an exact comparison is enough here.
       if (c.Float(3) != 30.0f || c.UInt(4) != 0x7FFFFFFF) c.Fault("expected 30.0 and 0x7FFFFFFF");
       ++c.game.placementPreparations;
     }},
    {0xC230DD956E2F5507, "entity heading",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       ExpectPlayerCharacter(c, 0);
       c.ReturnFloat(c.game.heading);
     }},
    {0xF3DE57A46D5585E9, "request propset",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       // try_emplace keeps the frame of the first request, so a plug-in that asks again in every
       // frame does not push the load back.
       c.game.propsetRequestedAt.try_emplace(c.UInt(0), static_cast<std::int64_t>(c.game.frame));
     }},
    {0x48A88FC684C55FDC, "is propset loaded",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       c.ReturnBool(PropsetAvailable(c.game, c.UInt(0)));
     }},
    {0x899C97A1CCE7D483, "create propset",
     [](NativeCall& c) {
       c.ExpectArgs(9);
       const std::uint32_t propset = c.UInt(0);
       // A propset that is not available yet gives no instance and no handle. Wrong constants,
       // checked next, are only reported and the instance is still made.
       if (!PropsetAvailable(c.game, propset)) return c.Fault("propset created before it loaded");
       if (c.UInt(4) != 0 || c.Float(6) != 0.0f || c.UInt(7) != 1 || c.UInt(8) != 1) {
         c.Fault("expected 0, heading, 0.0, 1, 1");
       }
       // The handle comes from a counter that deleting does not wind back, so the handle of a
       // deleted instance does not come to mean a newer one.
       PropsetInstance instance{
           c.game.nextInstance++, propset, {c.Float(1), c.Float(2), c.Float(3)}, c.Float(5)};
       c.game.instances[instance.handle] = instance;
       c.ReturnInt(instance.handle);
     }},
    {0xB1964A83B345B4AB, "release propset",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       // Read only to check its upper half. A release changes neither what is loaded nor the
       // instances already created.
       c.UInt(0);
     }},
    {0x58AC173A55D9D7B4, "delete propset",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       // erase gives the number of entries removed, so deleting the same handle twice faults the
       // second time.
       if (c.game.instances.erase(c.Int(0)) == 0)
         c.Fault("removed an instance that does not exist");
       if (c.UInt(1) != 1 || c.UInt(2) != 1) c.Fault("expected 1, 1");
     }},
};

}  // namespace

NativeTable DevToolNatives() {
  return {std::begin(kNatives), std::end(kNatives)};
}

}  // namespace sim
