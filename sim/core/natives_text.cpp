// Composed texts, help text drawing, feed messages, timed help and the cash notification.
#include <iterator>
#include <utility>

#include "core/natives.h"

namespace sim {
namespace {

// WithoutMarkup cuts nothing unless a text has both of these ends. The face name between them is
// free.
const std::string kFontOpen = "<FONT FACE='";
const std::string kFontClose = "</FONT>";

// The item is copied into the frame's list first and moved into the history last; the other way
// round, the frame would get an emptied item.
void Show(Game& game, ScreenItem item) {
  game.frameScreen.push_back(item);
  if (game.keepHistory) game.screenHistory.push_back(std::move(item));
}

// The literal text behind a handle, read from the plug-in's memory now.
const ComposedText* Literal(NativeCall& c, std::uint64_t handle) {
  const ComposedText* text = c.texts.Find(handle);
  if (text == nullptr || text->kind != ComposedText::Kind::Literal) {
    // Covers unknown handles and handles of another kind. Callers that get null add no fault of
    // their own.
    c.Fault("not a literal text handle");
    return nullptr;
  }
  return text;
}

// Strips the font markup the help-text style wraps around a text.
std::string WithoutMarkup(const std::string& markup) {
  // With a one-letter face name the quote and bracket are found at 13, so the text starts at 15. A
  // markup of 24 characters, 7 of them the closing tag, leaves 2 for the text.
  const std::size_t open = markup.find("'>");
  // The length test must come before the compare: it keeps the two ends from overlapping, and on a
  // short text the subtraction in the compare would wrap around.
  if (markup.rfind(kFontOpen, 0) != 0 || open == std::string::npos ||
      markup.size() < open + 2 + kFontClose.size() ||
      markup.compare(markup.size() - kFontClose.size(), kFontClose.size(), kFontClose) != 0) {
    return markup;
  }
  return markup.substr(open + 2, markup.size() - open - 2 - kFontClose.size());
}

// A record carries no length and nothing here checks one. The cash notification reads display
// slots 0 to 3 and content slots 0 to 8, so the caller's memory must reach that far.
std::uint64_t Slot(const std::uint64_t* record, std::size_t i) {
  return record[i];
}

// The arguments of the two displays that read records: (&display, &content, 1).
std::pair<const std::uint64_t*, const std::uint64_t*> Records(NativeCall& c) {
  c.ExpectArgs(3);
  if (c.UInt(2) != 1) c.Fault("expected 1 as the last argument");
  // Pointer reports a null address, so the callers only have to return on one.
  return {c.Pointer<const std::uint64_t>(0), c.Pointer<const std::uint64_t>(1)};
}

// A text is composed first, which yields a handle, and the displays then look that handle up in
// texts. Colour, scale and layout are state in the game: draw text takes whatever values it finds
// there. A feed message needs three calls in order: text, prepare, post.
const NativeInfo kNatives[] = {
    {0xFA925AC00EB830B9, "compose text",
     [](NativeCall& c) {
       // The number of arguments depends on the format, so each branch checks its own count.
       // Format and name must match as a pair.
       const std::uint32_t format = c.UInt(0);
       const std::string name = c.Text(1);
       ComposedText text;
       if (format == 10 && name == "LITERAL_STRING") {
         c.ExpectArgs(3);
         text.kind = ComposedText::Kind::Literal;
         text.address = c.Pointer<const char>(2);
         // The words are copied here and the address is kept as well: draw text shows this copy,
         // while the feed and timed help read the address again when they are called.
         text.textWhenComposed = c.Text(2);
       } else if (format == 42 && name == "COLOR_STRING") {
         c.ExpectArgs(4);
         if (c.Raw(2) != 0) c.Fault("expected 0 before the coloured text");
         text.kind = ComposedText::Kind::Coloured;
         text.inner = c.Raw(3);
         // Called only for its fault. The literal must be composed before the coloured text around
         // it, though a coloured text with a bad inner handle is still added.
         Literal(c, text.inner);
       } else if (format == 2 && name == "CASH_STRING") {
         c.ExpectArgs(3);
         text.kind = ComposedText::Kind::Cash;
         text.cents = c.Int(2);
         if (text.cents < 0) c.Fault("negative cash amount");
       } else {
         return c.Fault("unknown text format " + std::to_string(format) + " " + name);
       }
       // Handles use all 64 bits, so no garbage is mixed in as with 32-bit results.
       c.Return64(c.texts.Add(std::move(text)));
     }},
    {0x16FA5CE47F184F1E, "text colour",
     [](NativeCall& c) {
       c.ExpectArgs(4);
       for (std::size_t i = 0; i < 4; ++i) c.game.textRgba[i] = c.Int(i);
     }},
    {0xA1253A3C870B6843, "text scale",
     [](NativeCall& c) {
       c.ExpectArgs(2);
       c.game.textScale = {c.Float(0), c.Float(1)};
     }},
    {0xBE5261939FBECB8C, "text layout",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       c.game.textLayout = c.Int(0);
     }},
    {0x16794E044C9EFB58, "draw text",
     [](NativeCall& c) {
       c.ExpectArgs(3);
       // The handle leads to the coloured text, and that one to the literal with the words. A
       // literal passed directly is a fault and draws nothing.
       const ComposedText* coloured = c.texts.Find(c.Raw(0));
       if (coloured == nullptr || coloured->kind != ComposedText::Kind::Coloured) {
         return c.Fault("draws something other than a coloured text");
       }
       const ComposedText* literal = Literal(c, coloured->inner);
       if (literal == nullptr) return;
       ScreenItem item;
       item.kind = ScreenKind::HelpText;
       item.markup = literal->textWhenComposed;
       item.text = WithoutMarkup(item.markup);
       // The style is copied into the item, so later style calls do not alter what was already
       // drawn.
       item.rgba = c.game.textRgba;
       item.scale = c.game.textScale;
       item.layout = c.game.textLayout;
       item.x = c.Float(1);
       item.y = c.Float(2);
       c.texts.ScheduleRenderRead(c.game.frame, *literal);
       Show(c.game, std::move(item));
     }},
    {0xFA233F8FE190514C, "feed text",
     [](NativeCall& c) {
       c.ExpectArgs(1);
       const ComposedText* literal = Literal(c, c.Raw(0));
       // Copied at this call, so the plug-in may reuse its buffer before it posts. A bad handle
       // leaves an empty text.
       c.game.feedText = literal ? std::string(literal->address) : std::string();
       // A new text cancels an earlier prepare, so prepare has to come again before the post.
       c.game.feedPrepared = false;
     }},
    {0xE9990552DEC71600, "feed prepare",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       c.game.feedPrepared = true;
     }},
    {0xDFF0D417277B41F8, "feed post",
     [](NativeCall& c) {
       c.ExpectArgs(0);
       if (!c.game.feedPrepared) return c.Fault("message posted out of order");
       // Each prepare allows one post; a second post in a row faults and shows nothing.
       c.game.feedPrepared = false;
       ScreenItem item;
       item.kind = ScreenKind::Message;
       item.text = c.game.feedText;
       Show(c.game, std::move(item));
     }},
    {0x049D5C615BD38BAD, "show timed help",
     [](NativeCall& c) {
       const auto [display, content] = Records(c);
       if (display == nullptr || content == nullptr) return;
       // The display time fills the low half of display slot 0, and the text's handle is in
       // content slot 1. Anything in the other places is reported, but the help is still shown.
       if ((Slot(display, 0) >> 32) != 0 || Slot(display, 1) != 0 || Slot(content, 0) != 0) {
         c.Fault("timed help records hold more than their fields");
       }
       const ComposedText* literal = Literal(c, Slot(content, 1));
       if (literal == nullptr) return;
       ScreenItem item;
       item.kind = ScreenKind::TimedHelp;
       item.text = literal->address;  // read now: the plug-in clears its buffer afterwards
       item.displayMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(Slot(display, 0)));
       Show(c.game, std::move(item));
     }},
    {0xB249EBCB30DD88E0, "show cash notification",
     [](NativeCall& c) {
       const auto [display, content] = Records(c);
       if (display == nullptr || content == nullptr) return;
       if ((Slot(display, 0) >> 32) != 0 || Slot(display, 1) != 0 || Slot(display, 2) != 0 ||
           Slot(display, 3) != 0) {
         c.Fault("display record holds more than its display time");
       }
       // These loops and the comparison below cover all content slots except 2, the address of the
       // icon dictionary. Each wrong slot is reported by its number, and the checks go on.
       for (const std::size_t i : {0, 4, 6, 7}) {
         if (Slot(content, i) != 0) c.Fault("content slot " + std::to_string(i) + " is not zero");
       }
       for (const std::size_t i : {3, 5}) {
         if ((Slot(content, i) >> 32) != 0)
           c.Fault("content slot " + std::to_string(i) + " is wider than 32 bits");
       }
       // Both slots carry the handle of the cash text; the lookup uses slot 1.
       if (Slot(content, 1) != Slot(content, 8)) c.Fault("content slots 1 and 8 differ");
       const ComposedText* cash = c.texts.Find(Slot(content, 1));
       if (cash == nullptr || cash->kind != ComposedText::Kind::Cash) {
         return c.Fault("notification without a cash text");
       }
       ScreenItem item;
       item.kind = ScreenKind::MoneyNotification;
       item.displayMs = static_cast<std::int32_t>(static_cast<std::uint32_t>(Slot(display, 0)));
       // The amount comes from the composed cash text, not from the record, so that text must have
       // been composed before this call.
       item.amount = cash->cents;
       item.iconDictionary =
           reinterpret_cast<const char*>(static_cast<std::uintptr_t>(Slot(content, 2)));
       // The cast keeps the low 32 bits; anything above them was reported earlier.
       item.icon = static_cast<std::uint32_t>(Slot(content, 3));
       item.colour = static_cast<std::uint32_t>(Slot(content, 5));
       Show(c.game, std::move(item));
     }},
};

}  // namespace

NativeTable TextNatives() {
  return {std::begin(kNatives), std::end(kNatives)};
}

}  // namespace sim
