// SPDX-License-Identifier: GPL-3.0-or-later
// The game chooser: every game that can be played, in a scroll view grouped
// by category word, the player's recent and favourite games first, a search
// field that filters by name as the player types, and for the game under the
// pointer (or chosen with the arrow keys) a small picture of its dealt table,
// its statistics and its rules. Choosing a game deals it.
#pragma once

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/label.h"
#include "platform/node.h"
#include "platform/scroll_view.h"
#include "platform/sprite.h"

class AppGameChooserScene : public platform::Layer {
 public:
  static constexpr float FADE_SECONDS = 0.1f;
  static constexpr float ROW_HEIGHT = 17;
  // Tags of the parts.
  enum Tag {
    TITLE_TAG = 1,
    SEARCH_TAG,
    COUNT_TAG,
    LIST_TAG,
    MENU_TAG,
    BACK_TAG,
    PICTURE_TAG,
    NAME_TAG,
    CATEGORY_TAG,
    STATS_TAG,
    RULES_TAG,
    SELECTION_TAG,
  };

  // One line of the list: a heading (game -1) or a game.
  struct Row {
    int game = -1;
    std::string text;
  };

  // `fromGame`: opened from the pause menu, so Back continues the game.
  static platform::Ref<platform::Scene> scene(bool fromGame = false);

  bool init(bool fromGame);
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;
  bool isIdle() const override;
  void onKeyPressed(int keyCode) override;
  void onKeyReleased(int keyCode) override;
  void onTextInput(const std::string& text) override;
  void onHover(platform::Vec2 location) override;
  void onWheel(platform::Vec2 location, float lines) override;

  bool onTouchBegan(platform::Touch* t);
  void onTouchMoved(platform::Touch* t);
  void onTouchEnded(platform::Touch* t);
  void onTouchCancelled(platform::Touch* t);

  const std::vector<Row>& rows() const { return rows_; }
  const std::string& search() const { return search_; }
  void setSearch(const std::string& text);
  // The row the arrow keys and Enter act on, -1 for none.
  int selectedRow() const { return selected_; }
  int previewGame() const { return preview_; }
  platform::ScrollView* list() const { return list_; }
  // A row's node, null until the row has first come into view.
  platform::Node* rowNode(int row) const;
  // The middle of a row's name (engine coordinates), where a finger picks it.
  platform::Vec2 rowPoint(int row) const;
  // The row at an engine point inside the list, or -1.
  int rowAt(platform::Vec2 engine) const;
  // Rows drawn this frame (the others are hidden).
  int rowsShown() const { return shownEnd_ - shownBegin_; }
  // The preview picture's size (design units).
  platform::Size pictureSize() const { return {pictureWidth_, pictureHeight_}; }

  // Deals `game` on the game screen.
  void choose(int game);
  // Back where the chooser was opened from.
  void goBack();

 private:
  AppGameChooserScene() = default;
  ~AppGameChooserScene() override;
  void buildRows();
  void layoutRows();
  void cullRows();
  platform::Node* makeRow(size_t row);
  void select(int row, bool scroll);
  void showPreview(int game);
  void refreshSearchText();
  void toggleFavourite(int row);

  bool fromGame_ = false;
  std::string search_;
  std::vector<Row> rows_;
  std::vector<platform::Node*> rowNodes_;  // null until the row first comes into view
  platform::ScrollView* list_ = nullptr;
  platform::Node* container_ = nullptr;
  platform::Node* selection_ = nullptr;
  platform::Label* searchText_ = nullptr;
  platform::Label* count_ = nullptr;
  platform::Sprite* picture_ = nullptr;
  platform::Label* name_ = nullptr;
  platform::Label* category_ = nullptr;
  platform::Label* stats_ = nullptr;
  platform::Label* rules_ = nullptr;
  platform::ScrollView* rulesView_ = nullptr;
  platform::Ref<platform::EventListenerTouchOneByOne> touchListener_;
  int selected_ = -1;
  int preview_ = -1;
  int pictureShown_ = -1;
  int pressRow_ = -1;
  bool scrolling_ = false;
  bool rulesScrolling_ = false;
  bool dragged_ = false;
  platform::Vec2 pressAt_;
  int shownBegin_ = 0, shownEnd_ = 0;
  float culledAt_ = 1e9f;
  float listHeight_ = 0, pictureHeight_ = 0;
  // The parts' widths, from the window: in a window wider than tall the list
  // and the preview share the whole width and the picture is the larger.
  float listWidth_ = 190, previewWidth_ = 108, pictureWidth_ = 108;
  float previewX_ = 206, pictureTop_ = 0;
};
