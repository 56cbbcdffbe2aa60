// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/dialog_popups.h"

#include "catalogue/language.h"
#include "platform/sprite.h"

using namespace platform;

namespace {

constexpr float FADE_SECONDS = 0.15f;
constexpr float FRAME_WIDTH = 640;
// The body text: as large as the pause menu's, wrapped inside the rim.
constexpr float BODY_SCALE = 0.5f;
// This comes to 550, which leaves 45 free on each side of the centred text.
constexpr float BODY_WIDTH = FRAME_WIDTH - 90;
// Two buttons side by side at the foot of a frame.
constexpr float PAIR_SCALE = 0.7f;
// Measured from the middle of the frame: the button centres fall at 320 - 150 = 170 and 320 + 150
// = 470.
constexpr float PAIR_OFFSET = 150;
constexpr float PAIR_Y = 70;

// A wrapped, centred text in the frame, fitted to the room left for it.
Label* addBody(Sprite* frame, const std::string& text, float midY, float room, int tag) {
  Ref<Label> l = popupLabel("font.fnt", text, {0.5f, 0.5f}, BODY_SCALE, FRAME_WIDTH / 2, midY);
  if (!l) return nullptr;
  l->setAlignment(TextAlign::Center);
  l->fitInto(BODY_WIDTH, room, BODY_SCALE, true);
  frame->addChild(l, 0, tag);
  // The frame holds the label as its child, so the pointer stays good after the local reference is
  // gone.
  return l.get();
}

}  // namespace

// ---- Yes or no -----------------------------------------------------------------

Ref<AppConfirmPopup> AppConfirmPopup::open(const std::string& title, const std::string& message,
                                           const std::string& yesText, const std::string& noText,
                                           std::function<void()> onYes,
                                           std::function<void()> onNo) {
  // Each step that can fail returns before attach(), so a half-built popup is dropped with its
  // last reference and never put over the scene.
  Ref<AppConfirmPopup> p(new AppConfirmPopup);
  if (!p->initPopup()) return nullptr;
  p->yes_ = std::move(onYes);
  p->no_ = std::move(onNo);
  p->captureTouches();
  const float height = message.empty() ? 260 : 380;
  if (!p->buildFrame(true, title.c_str(), {FRAME_WIDTH, height})) return nullptr;
  // The message gets the band from 128 above the foot to 104 below the top. At height 380 that is
  // y 128 to 276, so its middle is 202 and its room 148.
  if (!message.empty() &&
      !addBody(p->frame_, message, (height - 104 + 128) / 2, height - 104 - 128, MESSAGE_TAG))
    return nullptr;
  // The button callbacks take a bare pointer. A counted reference kept by the popup's own buttons
  // would form a cycle and keep the popup alive for good.
  AppConfirmPopup* self = p.get();
  if (!p->addLabelledButton(
          "buttongreen.png", ButtonFace::Plain, yesText, FRAME_WIDTH / 2 - PAIR_OFFSET, PAIR_Y,
          PAIR_SCALE, [self] { self->answer(true); }, YES_TAG) ||
      !p->addLabelledButton(
          "buttonblue.png", ButtonFace::Plain, noText, FRAME_WIDTH / 2 + PAIR_OFFSET, PAIR_Y,
          PAIR_SCALE, [self] { self->answer(false); }, NO_TAG))
    return nullptr;
  p->openFrame(FADE_SECONDS);
  p->attach();
  // Yes is added first and so has focus 0; swapping the two buttons would change what Enter
  // confirms.
  p->setFocus(0);
  return p;
}

void AppConfirmPopup::answer(bool yes) {
  if (answered_) return;
  // Set before anything else happens, so a second press or Escape while the popup closes gives no
  // second answer.
  answered_ = true;
  // The answer may replace the scene: it runs once the popup is on its way.
  std::function<void()> then = yes ? yes_ : no_;
  // From here on only the local copy of the callback is used, so running it reads no member of a
  // popup that is already closing.
  close();
  if (then) then();
}

// ---- A number ------------------------------------------------------------------

Ref<AppNumberPopup> AppNumberPopup::open(const std::string& title, const std::string& message,
                                         uint64_t initial, uint64_t maxValue,
                                         std::function<void(uint64_t)> onOk,
                                         std::function<void()> onCancel) {
  Ref<AppNumberPopup> p(new AppNumberPopup);
  if (!p->initPopup()) return nullptr;
  p->max_ = maxValue;
  p->ok_ = std::move(onOk);
  p->cancel_ = std::move(onCancel);
  // An initial value of 0, or one above the maximum, leaves the field empty, so digits_ starts
  // within the limit that typeDigit() keeps.
  if (initial > 0 && initial <= maxValue) p->digits_ = std::to_string(initial);
  p->captureTouches();
  const float height = 460;
  if (!p->buildFrame(true, title.c_str(), {FRAME_WIDTH, height})) return nullptr;
  Sprite* f = p->frame_;
  // The text is centred at 460 - 150 = 310 with 70 of room, so it spans 275 to 345 and stays above
  // the field's box, whose rim ends at 246.
  if (!message.empty() && !addBody(f, message, height - 150, 70, MESSAGE_TAG)) return nullptr;
  // The field: a dark box with the digits and a caret.
  const float fieldY = 200, fieldW = 440, fieldH = 84;
  Ref<DrawNode> box = DrawNode::create();
  // The rim is a larger rectangle, 4 wider on every side, drawn first; the dark one then covers
  // all but its edge.
  box->drawSolidRect({FRAME_WIDTH / 2 - fieldW / 2 - 4, fieldY - fieldH / 2 - 4},
                     {FRAME_WIDTH / 2 + fieldW / 2 + 4, fieldY + fieldH / 2 + 4},
                     {0.89f, 0.75f, 0.38f, 1});
  box->drawSolidRect({FRAME_WIDTH / 2 - fieldW / 2, fieldY - fieldH / 2},
                     {FRAME_WIDTH / 2 + fieldW / 2, fieldY + fieldH / 2}, {0.03f, 0.1f, 0.06f, 1});
  f->addChild(box, 0);
  Ref<Label> field = popupLabel("font.fnt", "", {0.5f, 0.5f}, 0.9f, FRAME_WIDTH / 2, fieldY);
  if (!field) return nullptr;
  f->addChild(field, 1, FIELD_TAG);
  p->field_ = field.get();
  // field_ has to be set by now, since showDigits() does nothing while it is null.
  p->showDigits();
  AppNumberPopup* self = p.get();
  if (!p->addLabelledButton(
          "buttongreen.png", ButtonFace::Plain, tr("OK"), FRAME_WIDTH / 2 - PAIR_OFFSET, PAIR_Y,
          PAIR_SCALE, [self] { self->accept(); }, OK_TAG) ||
      !p->addLabelledButton(
          "buttonblue.png", ButtonFace::Plain, tr("Cancel"), FRAME_WIDTH / 2 + PAIR_OFFSET, PAIR_Y,
          PAIR_SCALE, [self] { self->cancel(); }, CANCEL_TAG))
    return nullptr;
  p->openFrame(FADE_SECONDS);
  p->attach();
  // No button is given the focus here, unlike in the yes or no popup, because onKeyPressed() takes
  // Enter as OK only while no button has it.
  return p;
}

void AppNumberPopup::showDigits() {
  if (field_) field_->setString(digits_ + "_");
}

void AppNumberPopup::typeDigit(char digit) {
  if (answered_ || digit < '0' || digit > '9') return;
  // A lone zero gives way to the next digit, so "0" followed by 7 reads "7" and no number gets a
  // leading zero.
  if (digits_ == "0") digits_.clear();
  // The longer number is tried out before digits_ changes. With a maximum of 500, "50" accepts a 0
  // but refuses a 1, and the field keeps "50".
  const std::string next = digits_ + digit;
  // Twenty digits hold any 64-bit number; more is past every maximum.
  if (next.size() > 20 || std::stoull(next) > max_) return;
  digits_ = next;
  showDigits();
}

void AppNumberPopup::eraseDigit() {
  if (answered_ || digits_.empty()) return;
  digits_.pop_back();
  showDigits();
}

void AppNumberPopup::onEnter() {
  AppPopup::onEnter();
  // Text input is on just while the popup is on the stage; onExit() turns it off again.
  platform::setTextInput(true);
}

void AppNumberPopup::onExit() {
  platform::setTextInput(false);
  AppPopup::onExit();
}

void AppNumberPopup::onTextInput(const std::string& text) {
  // Typed digits are passed over here because onKeyPressed() already takes them from their key
  // codes, and taking both could enter each one twice.
  if (text == "\b") eraseDigit();
}

void AppNumberPopup::accept() {
  // An empty field keeps the popup open, and std::stoull would throw on an empty string.
  if (answered_ || digits_.empty()) return;
  answered_ = true;
  const uint64_t value = std::stoull(digits_);
  close();
  if (ok_) ok_(value);
}

void AppNumberPopup::cancel() {
  // The flag is shared with accept(), so only one of the two callbacks can run.
  if (answered_) return;
  answered_ = true;
  close();
  if (cancel_) cancel_();
}

void AppNumberPopup::onKeyPressed(int code) {
  using namespace keys;
  // The digit keys of the main rows and of the keypad (1..9, then 0).
  constexpr int KEYPAD_1 = 1000 + 0x40000059, KEYPAD_0 = 1000 + 0x40000062;
  constexpr int BACKSPACE = 1000 + 8;
  if (code >= letter('0') && code <= letter('9')) {
    typeDigit(char('0' + code - letter('0')));
  } else if (code >= KEYPAD_1 && code < KEYPAD_0) {
    // The keypad codes run upwards from 1, so KEYPAD_1 + 4 gives '5'. Zero comes after 9 and needs
    // the case of its own below.
    typeDigit(char('1' + code - KEYPAD_1));
  } else if (code == KEYPAD_0) {
    typeDigit('0');
  } else if (code == BACKSPACE) {
    eraseDigit();
  } else if ((code == kEnter || code == kKeypadEnter) && focusedButton() < 0) {
    accept();  // Enter in the field: OK
  } else {
    // The rest goes to the base class, including Enter while a button has the focus.
    AppPopup::onKeyPressed(code);
  }
}

// ---- Settings ------------------------------------------------------------------

Ref<AppSettingsPopup> AppSettingsPopup::create() {
  // The frame is not built yet, as its height depends on the number of entries; show() builds it
  // once they are added.
  Ref<AppSettingsPopup> p(new AppSettingsPopup);
  if (!p->initPopup()) return nullptr;
  return p;
}

int AppSettingsPopup::addSwitch(const std::string& label, bool on,
                                std::function<void(bool)> changed) {
  Entry e;
  e.label = label;
  e.value = on ? 1 : 0;
  e.switched = std::move(changed);
  entries_.push_back(std::move(e));
  return int(entries_.size()) - 1;
}

int AppSettingsPopup::addChoice(const std::string& label, std::vector<std::string> options,
                                int chosen, std::function<void(int)> changed) {
  Entry e;
  e.label = label;
  e.isSwitch = false;
  e.options = std::move(options);
  // With at least one option, value is always a valid index and the remainder taken in press()
  // never divides by zero.
  if (e.options.empty()) e.options.push_back("");
  // A choice out of range falls back to the first option: of three options, both -1 and 3 become
  // 0.
  e.value = chosen >= 0 && chosen < int(e.options.size()) ? chosen : 0;
  e.chose = std::move(changed);
  entries_.push_back(std::move(e));
  return int(entries_.size()) - 1;
}

bool AppSettingsPopup::show() {
  captureTouches();
  constexpr float ROW = 88, TOP = 104, FOOT = 50;
  // Three entries give 104 + 50 + 264 = 418; an empty list still gets the height of one row.
  const float height = TOP + FOOT + ROW * float(std::max<size_t>(entries_.size(), 1));
  if (!buildFrame(true, tr("Settings"), {FRAME_WIDTH, height})) return false;
  if (!addButton(
          "appbuttoresume.png", FRAME_WIDTH - 50, height - 50, 0.9f, 1.1f,
          [this] { closeSettings(); }, CLOSE_TAG))
    return false;
  for (int i = 0; i < int(entries_.size()); ++i) {
    const Entry& e = entries_[size_t(i)];
    // Rows are counted down from the top. In a frame 418 high the three centres are 270, 182 and
    // 94, and the last row ends exactly at FOOT.
    const float y = height - TOP - ROW * (float(i) + 0.5f);
    Ref<Label> l = popupLabel("font.fnt", e.label, {0, 0.5f}, 0.5f, 40, y);
    if (!l) return false;
    frame_->addChild(l);
    MenuItem* control = nullptr;
    if (e.isSwitch) {
      // The callback keeps the index, not a pointer to the entry, which would go stale if entries_
      // grew.
      control = addButton(
          "menucheckback.png", FRAME_WIDTH - 70, y, 1, 1.0f, [this, i] { press(i); },
          FIRST_ENTRY_TAG + i);
      Ref<Sprite> mark = Sprite::create("menucheck.png");
      if (!control || !mark) return false;
      const Size bs = control->getContentSize();
      mark->setPosition(bs.width / 2, bs.height / 2);
      control->addChild(mark, 0, MARK_TAG);
      l->fitInto(FRAME_WIDTH - 80 - 150, ROW - 10, 0.5f, true);
    } else {
      // The option's name on a button: wide enough for "Classic green" in
      // any of the languages, fitted when longer.
      control = addLabelledButton(
          "buttonpurple.png", ButtonFace::Plain, e.options[size_t(e.value)], FRAME_WIDTH - 160, y,
          0.62f, [this, i] { press(i); }, FIRST_ENTRY_TAG + i);
      if (!control) return false;
      l->fitInto(FRAME_WIDTH - 80 - 260, ROW - 10, 0.5f, true);
    }
    // Brings the tick in line with the stored value, so a switch that starts off does not show it.
    showEntry(i);
  }
  openFrame(FADE_SECONDS);
  attach();
  return true;
}

int AppSettingsPopup::value(int entry) const {
  return entry >= 0 && entry < int(entries_.size()) ? entries_[size_t(entry)].value : -1;
}

void AppSettingsPopup::showEntry(int entry) {
  if (!menu_) return;
  Node* control = menu_->getChildByTag(FIRST_ENTRY_TAG + entry);
  if (!control) return;
  const Entry& e = entries_[size_t(entry)];
  if (e.isSwitch) {
    if (Node* mark = control->getChildByTag(MARK_TAG)) mark->setVisible(e.value != 0);
  } else {
    setButtonText(control, ButtonFace::Plain, e.options[size_t(e.value)]);
  }
}

void AppSettingsPopup::press(int entry) {
  // Once closing has begun, entries no longer change and no callback is told.
  if (closing_ || entry < 0 || entry >= int(entries_.size())) return;
  Entry& e = entries_[size_t(entry)];
  // In both branches the value is stored and shown before the callback runs, so a callback that
  // calls value() gets the new state.
  if (e.isSwitch) {
    e.value = e.value ? 0 : 1;
    showEntry(entry);
    if (e.switched) e.switched(e.value != 0);
  } else {
    // Steps to the next option and wraps round: of three options, 2 is followed by 0.
    e.value = (e.value + 1) % int(e.options.size());
    showEntry(entry);
    if (e.chose) e.chose(e.value);
  }
}

void AppSettingsPopup::closeSettings() {
  if (closing_) return;
  closing_ = true;
  close();
  if (closed_) closed_();
}
