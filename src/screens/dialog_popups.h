// SPDX-License-Identifier: GPL-3.0-or-later
// The small popups the screens ask the player with: a question answered yes
// or no, a number typed in, and the settings (a column of switches and
// choices that the game screen fills). Each is keyboard-operable as the
// other popups are (arrows and Tab move the focus, Enter or Space presses,
// Escape is the popup's "no"), and modal over the screen it opens on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/popup.h"

// "Quit Tablorum?" — Yes / No. The answer runs once, after the popup has
// begun to close; Escape answers No. The focus starts on Yes, so Enter
// confirms.
class AppConfirmPopup : public AppPopup {
 public:
  static constexpr int YES_TAG = 3001;
  static constexpr int NO_TAG = 3002;
  static constexpr int MESSAGE_TAG = 3003;

  // Opens over the running scene; null when it cannot be built. An empty
  // `message` leaves only the title.
  static platform::Ref<AppConfirmPopup> open(const std::string& title, const std::string& message,
                                             const std::string& yesText, const std::string& noText,
                                             std::function<void()> onYes,
                                             std::function<void()> onNo = {});
  void answer(bool yes);
  void onBack() override { answer(false); }

 private:
  AppConfirmPopup() = default;
  std::function<void()> yes_, no_;
  bool answered_ = false;
};

// "Deal number": a number typed with the digit keys (Backspace takes the
// last digit back), OK or Enter to accept it, Cancel or Escape to leave. A
// digit that would take the number past `maxValue` is refused; OK with no
// digits does nothing.
class AppNumberPopup : public AppPopup {
 public:
  static constexpr int FIELD_TAG = 3101;
  static constexpr int OK_TAG = 3102;
  static constexpr int CANCEL_TAG = 3103;
  static constexpr int MESSAGE_TAG = 3104;

  // `initial` 0 starts with an empty field.
  static platform::Ref<AppNumberPopup> open(const std::string& title, const std::string& message,
                                            uint64_t initial, uint64_t maxValue,
                                            std::function<void(uint64_t)> onOk,
                                            std::function<void()> onCancel = {});
  // What the field holds ("" for nothing typed).
  const std::string& digits() const { return digits_; }
  // Digits are taken one at a time; anything but a digit is ignored.
  void typeDigit(char digit);
  void eraseDigit();
  void accept();
  void cancel();

  void onKeyPressed(int code) override;
  void onBack() override { cancel(); }
  // While the field shows, the window's Backspace erases a digit (it
  // arrives as text input, "\b") rather than cancel as the back key.
  void onEnter() override;
  void onExit() override;
  void onTextInput(const std::string& text) override;

 private:
  AppNumberPopup() = default;
  void showDigits();
  std::string digits_;
  uint64_t max_ = 0;
  std::function<void(uint64_t)> ok_;
  std::function<void()> cancel_;
  platform::Label* field_ = nullptr;
  bool answered_ = false;
};

// The settings: a column of entries, each a label and its control: a switch
// (a box ticked or not) or a choice (a button naming the option chosen,
// pressed for the next). Entries are added before show(); a change is told
// at once through the entry's callback; the round button or Escape closes.
class AppSettingsPopup : public AppPopup {
 public:
  static constexpr int CLOSE_TAG = 3201;
  static constexpr int FIRST_ENTRY_TAG = 3210;  // entry i's control: FIRST_ENTRY_TAG + i
  static constexpr int MARK_TAG = 100;

  static platform::Ref<AppSettingsPopup> create();
  // Each returns the entry's index.
  int addSwitch(const std::string& label, bool on, std::function<void(bool)> changed);
  int addChoice(const std::string& label, std::vector<std::string> options, int chosen,
                std::function<void(int)> changed);
  void setOnClose(std::function<void()> closed) { closed_ = std::move(closed); }
  bool show();

  // An entry's state: a switch's 0 or 1, a choice's option.
  int value(int entry) const;
  // Presses an entry's control, as a tap or Enter on it does.
  void press(int entry);
  int entryCount() const { return int(entries_.size()); }
  void closeSettings();
  void onBack() override { closeSettings(); }

 private:
  AppSettingsPopup() = default;
  struct Entry {
    std::string label;
    bool isSwitch = true;
    std::vector<std::string> options;
    int value = 0;
    std::function<void(bool)> switched;
    std::function<void(int)> chose;
  };
  void showEntry(int entry);
  std::vector<Entry> entries_;
  std::function<void()> closed_;
  bool closing_ = false;
};
