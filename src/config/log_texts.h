// The words of the log lines that others read back (the checker, the timeline), for the lines
// written below the features: a start, a reading of the settings, a value that cannot be read.
// Named once here, so that a change of wording reaches the writer and its readers alike. The
// stakes' own lines are in stakes/tracker_log_texts.h.
#pragma once

namespace quillmore::log_texts {

// Each start of the plug-in, a session reload's too, ends with this line and its duration.
inline constexpr const char* kStartupDone = "initialization completed, took: ";
// After the last line of Quillmore.ini was read; the lines after it name the mistakes of its
// lines, in file order, then the clashes of the key bindings.
inline constexpr const char* kSettingsLoaded = "settings file loaded";
// The start of the mistake told for a value that reads as nothing of its kind.
inline constexpr const char* kBadValue = "bad value for ";

}  // namespace quillmore::log_texts
