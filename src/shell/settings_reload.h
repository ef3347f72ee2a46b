// Players change their settings while they play: Quillmore.ini is looked at once per second of
// game time between games and read again when it changed.
#pragma once

namespace quillmore {

// Start-up's reading of the file counts as the first look.
void StartSettingsWatch();
// Called on the passes that begin with no game followed, so a game's buy-in check and its
// payout always use the same settings.
void WatchSettingsFile();

}  // namespace quillmore
