// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/chooser_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "catalogue/board_type.h"
#include "catalogue/language.h"
#include "catalogue/rules_text.h"
#include "catalogue/search_text.h"
#include "platform/director.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "screens/company_scene.h"
#include "screens/custom_menu_sprite.h"
#include "screens/game_choice.h"
#include "screens/main_menu_scene.h"
#include "screens/table_picture.h"
#include "screens/view_link.h"
#include "store/game_data.h"

using namespace platform;

namespace {

const Color3B kHeading{255, 214, 102};
const Color3B kGame{240, 240, 240};
const Color3B kDim{110, 130, 118};
const Color3B kFavourite{255, 200, 40};
constexpr float DRAG_SLOP = 6;  // a press that moves further scrolls instead of choosing
constexpr float STAR_WIDTH = 16;
constexpr size_t SEARCH_MAX = 24;

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Works byte by byte. The cast is needed because tolower is undefined for the negative values a
// plain char can hold. The result serves as a sort key, not for display.
std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// strnlen stops at N, so an array filled to its last byte without a terminator is still read
// correctly.
template <size_t N>
std::string field(const char (&f)[N]) {
  return std::string(f, strnlen(f, N));
}

// lineWidth is measured before the scale is applied, so callers divide the width they want on
// screen by the scale. Null when the font cannot be loaded.
Ref<Label> label(const char* font, const std::string& text, Vec2 anchor, float scale, float x,
                 float y, Color3B color, float lineWidth = 0) {
  Ref<Label> l = Label::createWithBMFont(font, text, TextAlign::Left, lineWidth);
  if (!l) return nullptr;
  l->setAnchorPoint(anchor);
  l->setScale(scale);
  l->setPosition(x, y);
  l->setColor(color);
  return l;
}

Ref<DrawNode> panel(float x0, float y0, float x1, float y1, Color4F c) {
  Ref<DrawNode> d = DrawNode::create();
  d->drawSolidRect({x0, y0}, {x1, y1}, c);
  return d;
}

}  // namespace

// When init fails the layer is dropped and the scene comes back empty, not null.
Ref<Scene> AppGameChooserScene::scene(bool fromGame) {
  Ref<Scene> s = Scene::create();
  Ref<AppGameChooserScene> layer(new AppGameChooserScene);
  if (layer->init(fromGame)) s->addChild(layer);
  return s;
}

AppGameChooserScene::~AppGameChooserScene() {
  // onExit clears the pointer once it has removed the listener, so this acts when the layer dies
  // with one still registered.
  if (touchListener_) EventDispatcher::Get().removeEventListener(touchListener_);
}

bool AppGameChooserScene::init(bool fromGame) {
  log("AppGameChooserScene::init()");
  fromGame_ = fromGame;
  Director& d = Director::Get();
  const Size win = d.getWinSize();
  AppGameData* g = AppGameData::Get();
  const float H = g->designHeight > 0 ? g->designHeight : win.height;

  // The table's background, made at the window's pixel size: copied, not scaled, each frame.
  Ref<Sprite> background = Sprite::createWithSequenceFrame("background00", 0);
  if (!background) return false;
  addChild(background, 0);
  const Rect window = d.getWindowRect();  // the felt covers the whole window
  showScreenBackground(background.get(), "background00", window.midX(), window.midY(),
                       window.size.width, window.size.height);

  // The parts across the window: the list on the left, the preview beside
  // it taking what is left. A landscape window gives the list a little more
  // and the preview the most.
  const float left = window.minX(), right = window.maxX();
  const float width = right - left;
  const bool wide = width > H * 1.2f;
  // A window 640 wide with H 480 is wide (640 > 576): the list gets 217.6, and after the margins
  // the preview is left 400.4.
  listWidth_ = wide ? std::clamp(width * 0.34f, 190.0f, 300.0f) : 190;
  previewX_ = left + listWidth_ + 16;
  previewWidth_ = right - 6 - previewX_;
  // The picture has the window's shape, as the game screen would show the
  // table, at most half the preview's height.
  const float room = H - 64 - 8;
  pictureWidth_ = previewWidth_;
  pictureHeight_ = std::floor(pictureWidth_ * window.size.height / width);
  // In that 640 x 480 window the full preview width would give a picture 300 high; half the room
  // of 408 is 204, so the height becomes 204 and the width follows as 204 * 640 / 480 = 272.
  if (pictureHeight_ > room * 0.5f) {
    pictureHeight_ = std::floor(room * 0.5f);
    pictureWidth_ = std::floor(pictureHeight_ * width / window.size.height);
  }
  pictureTop_ = H - 68;

  Ref<Label> title = label("font.fnt", tr("Choose a Game"), {0, 1}, 0.42f, left + 10, H - 8, kGame);
  if (!title) return false;
  title->fitInto(width - 50, 0, title->getScale());  // left of the back button
  addChild(title, 1, TITLE_TAG);

  Ref<Menu> menu = Menu::create();
  menu->setPosition(0, 0);
  Ref<AppCustomMenuSprite> back =
      AppCustomMenuSprite::create("chooserback.png", [this](MenuItem*) { goBack(); });
  if (!back) return false;
  back->setScale(0.38f);
  back->setPosition(right - 20, H - 20);
  back->setTag(BACK_TAG);
  menu->addItem(back);
  addChild(menu, 3, MENU_TAG);

  // The search field.
  addChild(panel(left + 10, H - 60, left + 10 + listWidth_, H - 40, {1, 1, 1, 0.92f}), 1,
           SEARCH_TAG);
  Ref<Label> text = label("font.fnt", "", {0, 0.5f}, 0.28f, left + 15, H - 50, {40, 40, 40});
  Ref<Label> count = label("font.fnt", "", {0, 0.5f}, 0.24f, previewX_, H - 50, kGame);
  if (!text || !count) return false;
  text->fitInto(listWidth_ - 10, 18, text->getScale());
  count->fitInto(right - 4 - previewX_, 18, count->getScale());
  addChild(text, 2);
  addChild(count, 2, COUNT_TAG);
  // The members are plain pointers: the nodes live on as children of this layer, so removing one
  // from its parent would leave its member dangling.
  searchText_ = text.get();
  count_ = count.get();

  // The list.
  listHeight_ = H - 70;
  addChild(panel(left + 8, 4, left + 12 + listWidth_, H - 64, {0, 0, 0, 0.28f}), 1);
  Ref<Layer> container = Layer::create();
  container_ = container.get();
  Ref<ScrollView> sv = ScrollView::create({listWidth_, listHeight_}, container);
  sv->setPosition(left + 10, 6);
  addChild(sv, 2, LIST_TAG);
  list_ = sv.get();
  // The highlight is a child of the container, so it scrolls with the rows, and its z order 0 puts
  // it behind their 1.
  Ref<DrawNode> selection = panel(0, 0, listWidth_, ROW_HEIGHT, {1, 0.84f, 0.25f, 0.3f});
  selection->setVisible(false);
  container_->addChild(selection, 0, SELECTION_TAG);
  selection_ = selection.get();

  // The preview: picture, name, category, statistics, rules.
  const float px = previewX_;
  addChild(panel(px - 2, 4, right - 4, H - 64, {0, 0, 0, 0.28f}), 1);
  Ref<Sprite> picture = Sprite::create();
  picture->setAnchorPoint({0.5f, 1});
  picture->setPosition(px + previewWidth_ / 2, pictureTop_);
  picture->setVisible(false);
  addChild(picture, 2, PICTURE_TAG);
  picture_ = picture.get();
  // Text a little larger where the preview is wide.
  const float textScale = wide ? 0.23f : 0.19f;
  const float textWidth = previewWidth_ - 4;
  // The y of 0 here and for the next two labels does not last: showPreview stacks them once their
  // texts, and so their heights, are known.
  Ref<Label> name = label("font.fnt", "", {0, 1}, 0.28f, px + 2, 0, kGame, textWidth / 0.28f);
  Ref<Label> category = label("font.fnt", "", {0, 1}, 0.22f, px + 2, 0, kHeading);
  Ref<Label> stats = label("font.fnt", "", {0, 1}, textScale, px + 2, 0, {220, 220, 220});
  Ref<Label> rules =
      label("font.fnt", "", {0, 1}, textScale, 0, 0, {220, 220, 220}, textWidth / textScale);
  if (!name || !category || !stats || !rules) return false;
  // Stacked one under another: each wraps in the preview's width.
  for (Label* l : {name.get(), category.get(), stats.get()})
    l->fitInto(textWidth, 0, l->getScale(), true);
  addChild(name, 2, NAME_TAG);
  addChild(category, 2, CATEGORY_TAG);
  addChild(stats, 2, STATS_TAG);
  name_ = name.get();
  category_ = category.get();
  stats_ = stats.get();
  Ref<Layer> rulesBox = Layer::create();
  rulesBox->addChild(rules, 0, RULES_TAG);
  rules_ = rules.get();
  // The height of 100 holds until showPreview gives the view what the labels above it leave.
  Ref<ScrollView> rv = ScrollView::create({previewWidth_, 100}, rulesBox);
  rv->setPosition(px, 8);
  addChild(rv, 2);
  rulesView_ = rv.get();

  // buildRows fills the list, the counter and the highlight, and select fills the preview, so the
  // members they use must all be set before this point.
  buildRows();
  refreshSearchText();
  // The game New would deal is where the list starts.
  const int start = gameForNewDeal();
  // Stays -1 when the game is not listed, and select then leaves nothing highlighted. A game found
  // in Recent is taken there, as that section comes first.
  int row = -1;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].game == start) {
      row = int(i);
      break;
    }
  select(row, true);

  setKeyboardEnabled(true);
  setPointerEnabled(true);
  scheduleUpdate();
  return true;
}

void AppGameChooserScene::onEnter() {
  log("AppGameChooserScene::onEnter()");
  Layer::onEnter();
}

void AppGameChooserScene::onEnterTransitionDidFinish() {
  log("AppGameChooserScene::onEnterTransitionDidFinish()");
  Layer::onEnterTransitionDidFinish();
  // Entering again without an exit between would otherwise leave two listeners handling the same
  // touches.
  if (touchListener_) EventDispatcher::Get().removeEventListener(touchListener_);
  // Touches and typing start here rather than in onEnter, so neither reaches the chooser while the
  // fade is still running.
  touchListener_ = routeTouches(this, true);
  EventDispatcher::Get().addEventListenerWithSceneGraphPriority(touchListener_, this);
  setTextInput(true);
}

void AppGameChooserScene::onExit() {
  log("AppGameChooserScene::onExit()");
  setTextInput(false);
  Layer::onExit();
  if (touchListener_) {
    EventDispatcher::Get().removeEventListener(touchListener_);
    touchListener_ = nullptr;
  }
}

// ---- The rows ----------------------------------------------------------------

namespace {

// Every game's name in lower case and folded for the search, and the games
// under each category word in alphabetical order: the catalogue does not
// change while the game runs.
struct Listing {
  std::vector<int> games;  // every game that can be chosen
  // Indexed by game number, not by position in `games`; numbers that cannot be chosen keep an
  // empty string.
  std::vector<std::string> lowerNames;
  std::vector<std::string> foldedNames;
  // The headings follow the order of the untranslated category words, since tr() is applied later,
  // when the rows are built.
  std::map<std::string, std::vector<int>> byCategory;
};

const Listing& listing() {
  // Built on the first call and kept until the program ends, so a search does not fold and sort
  // every name again at each keystroke.
  static const Listing l = [] {
    Listing out;
    out.games = choosableGames();
    for (int game : out.games) {
      // Game 7 arriving when three names are held grows both vectors to 8, leaving the skipped
      // numbers empty.
      if (int(out.lowerNames.size()) <= game) {
        out.lowerNames.resize(size_t(game) + 1);
        out.foldedNames.resize(size_t(game) + 1);
      }
      out.lowerNames[size_t(game)] = lower(gameName(game));
      out.foldedNames[size_t(game)] = foldForSearch(gameName(game));
      out.byCategory[gameCategory(game)].push_back(game);
    }
    for (auto& [category, games] : out.byCategory)
      std::sort(games.begin(), games.end(), [&](int a, int b) {
        return out.lowerNames[size_t(a)] < out.lowerNames[size_t(b)];
      });
    return out;
  }();
  return l;
}

}  // namespace

// Rebuilds rows_ from search_ and then the nodes through layoutRows, which drops the selection and
// scrolls to the top. Callers that want a selected row must call select afterwards, with an index
// looked up in the new rows_.
void AppGameChooserScene::buildRows() {
  // Names as a search compares them: without case or accents.
  const std::string needle = foldForSearch(search_);
  const Listing& all = listing();
  auto matches = [&](int game) {
    // The bounds check covers recent and favourite games, which do not come from the listing and
    // might lie beyond its names.
    return needle.empty() || (size_t(game) < all.foldedNames.size() &&
                              all.foldedNames[size_t(game)].find(needle) != std::string::npos);
  };
  std::vector<Row> rows;
  // Adds a heading and its matching games, or nothing when none match, so a heading is always
  // followed by at least one game. A game can stand in Recent, in Favourites and under its
  // category at once: a row index names one game, but a game may have several rows.
  auto section = [&](const std::string& heading, const std::vector<int>& games) {
    std::vector<int> shown;
    for (int game : games)
      if (matches(game)) shown.push_back(game);
    if (shown.empty()) return;
    rows.push_back({-1, heading});
    for (int game : shown) rows.push_back({game, gameName(game)});
  };
  std::vector<int> recent = recentGames();
  // Cut before the filter runs, so a search looks through the eight games kept here and does not
  // pull older ones into the section.
  if (recent.size() > 8) recent.resize(8);
  section(tr("Recent"), recent);
  section(tr("Favourites"), favouriteGames());
  // Then every game under its category word, categories and names in
  // alphabetical order.
  int total = 0;
  // Counted from the listing rather than from the rows, so a game that is also in Recent or
  // Favourites counts once.
  for (int game : all.games)
    if (matches(game)) ++total;
  for (const auto& [category, games] : all.byCategory) section(tr(category.c_str()), games);
  rows_ = std::move(rows);
  if (count_) {
    char line[64];
    std::snprintf(line, sizeof line, trn("%d game", "%d games", total), total);
    count_->setString(line);
  }
  layoutRows();
}

void AppGameChooserScene::layoutRows() {
  // The old nodes must leave the container before their pointers are overwritten, or they would
  // stay there with nothing left to hide them.
  for (Node* n : rowNodes_)
    if (n) n->removeFromParent();
  // A row's nodes are made when it first comes into view: a keystroke that
  // lists every game makes only the rows shown.
  rowNodes_.assign(rows_.size(), nullptr);
  shownBegin_ = shownEnd_ = 0;
  // Never less than the view's height, so a short list begins at the top of the view. Rows are
  // placed downwards from this height because y points up.
  const float height = std::max(listHeight_, float(rows_.size()) * ROW_HEIGHT);
  container_->setContentSize({listWidth_, height});
  // The old index may now mean another row. preview_ is left alone, so the preview keeps its game
  // until another is selected.
  selected_ = -1;
  selection_->setVisible(false);
  list_->setContentOffset(list_->minContainerOffset());  // the top of the list
  // A value no real offset has: without it cullRows would return early when the new list starts at
  // the offset of the old one, and no row would be made.
  culledAt_ = 1e9f;
  cullRows();
}

// Makes the node of row i, hidden, and stores it in rowNodes_ for cullRows to show. rowNodes_ must
// already have the length of rows_, and the container its final height, because the row's place is
// counted from that height.
Node* AppGameChooserScene::makeRow(size_t i) {
  const float height = container_->getContentSize().height;
  {
    const Row& r = rows_[i];
    Ref<Node> row = Node::create();
    row->setContentSize({listWidth_, ROW_HEIGHT});
    row->setPosition(0, height - float(i + 1) * ROW_HEIGHT);
    const float mid = ROW_HEIGHT / 2;
    if (r.game < 0) {
      if (Ref<Label> l = label("font.fnt", r.text, {0, 0.5f}, 0.3f, 3, mid, kHeading)) {
        l->fitInto(listWidth_ - 6, ROW_HEIGHT, l->getScale());
        row->addChild(l);
      }
    } else {
      if (Ref<Sprite> star = Sprite::create("chooserstar.png")) {
        star->setScale(0.3f);
        star->setPosition(STAR_WIDTH / 2, mid);
        // The colour is fixed when the row is made; a changed favourite shows because
        // toggleFavourite rebuilds the rows.
        star->setColor(isFavourite(r.game) ? kFavourite : kDim);
        row->addChild(star);
      }
      if (Ref<Label> l = label("font.fnt", r.text, {0, 0.5f}, 0.27f, STAR_WIDTH + 2, mid, kGame)) {
        l->fitInto(listWidth_ - STAR_WIDTH - 4, ROW_HEIGHT, l->getScale());
        row->addChild(l);
      }
    }
    row->setVisible(false);
    container_->addChild(row, 1);
    rowNodes_[i] = row.get();
  }
  return rowNodes_[i];
}

// Only the rows inside the view are drawn: a scroll frame costs the same
// with ten games listed or with every game.
void AppGameChooserScene::cullRows() {
  const float offset = list_->getContentOffset().y;
  if (offset == culledAt_) return;
  culledAt_ = offset;
  const float height = container_->getContentSize().height;
  // Container y of the view's top and bottom edges.
  const float top = listHeight_ - offset, bottom = -offset;
  // With 100 rows the container is 1700 high; in a view of 410 the top of the list has the offset
  // -1290. Scrolled down by 100 the offset is -1190, so top is 1600 and bottom 1190: first is
  // floor(100 / 17) = 5 and last is ceil(510 / 17) = 30, one past the last row shown.
  const int first = std::max(0, int(std::floor((height - top) / ROW_HEIGHT)));
  const int last = std::min(int(rows_.size()), int(std::ceil((height - bottom) / ROW_HEIGHT)));
  // The old range is hidden whole before the new one is shown, so rows in both end up visible
  // whichever way the list moved.
  for (int i = shownBegin_; i < shownEnd_ && i < int(rowNodes_.size()); ++i)
    if (rowNodes_[size_t(i)]) rowNodes_[size_t(i)]->setVisible(false);
  for (int i = first; i < last; ++i) {
    Node* n = rowNodes_[size_t(i)];
    (n ? n : makeRow(size_t(i)))->setVisible(true);
  }
  shownBegin_ = first;
  // Keeps the range from turning negative when the list is pulled past its end; rowsShown() then
  // gives 0.
  shownEnd_ = std::max(first, last);
}

Node* AppGameChooserScene::rowNode(int row) const {
  return row >= 0 && row < int(rowNodes_.size()) ? rowNodes_[size_t(row)] : nullptr;
}

Vec2 AppGameChooserScene::rowPoint(int row) const {
  if (row < 0 || row >= int(rows_.size())) return {};
  const float y = container_->getContentSize().height - float(row + 1) * ROW_HEIGHT;
  // 30 to the right of the star's column, so a press at this point chooses the game instead of
  // switching the favourite.
  return container_->convertToWorldSpace({STAR_WIDTH + 30, y + ROW_HEIGHT / 2});
}

int AppGameChooserScene::rowAt(Vec2 engine) const {
  // The view is tested first because the container reaches beyond it: a row scrolled out of sight
  // must not be hit.
  const Vec2 inView = list_->convertToNodeSpace(engine);
  if (inView.x < 0 || inView.x >= listWidth_ || inView.y < 0 || inView.y >= listHeight_) return -1;
  const Vec2 p = container_->convertToNodeSpace(engine);
  const float height = container_->getContentSize().height;
  // Counts down from the container's top: at height 1700 a point at y 1690 is 10 below it and
  // falls in row 0. Empty space under a short list gives an index past the end, and so -1.
  const int row = int(std::floor((height - p.y) / ROW_HEIGHT));
  return row >= 0 && row < int(rows_.size()) ? row : -1;
}

// A heading or an index out of range clears the selection and leaves the preview as it was.
// `scroll` is for the keyboard, the search and the start; presses and hovering pass false so that
// the rows do not move under the pointer.
void AppGameChooserScene::select(int row, bool scroll) {
  selected_ = row >= 0 && row < int(rows_.size()) && rows_[size_t(row)].game >= 0 ? row : -1;
  selection_->setVisible(selected_ >= 0);
  if (selected_ < 0) return;
  const float height = container_->getContentSize().height;
  const float y = height - float(selected_ + 1) * ROW_HEIGHT;
  selection_->setPosition(0, y);
  showPreview(rows_[size_t(selected_)].game);
  if (!scroll) return;
  // Keep the row inside the view, with its heading when it is the first.
  Vec2 offset = list_->getContentOffset();
  // Row 0 is a heading, so when row 1 is selected the top edge taken is one row higher.
  const float top = y + ROW_HEIGHT * (selected_ == 1 ? 2 : 1);
  if (top + offset.y > listHeight_) offset.y = listHeight_ - top;
  // In a 1700 high container row 30 has its bottom edge at y 1173. At the offset -1290 that is 117
  // below the view, so the offset becomes -1173 and the row rests on the view's lower edge.
  if (y + offset.y < 0) offset.y = -y;
  list_->setContentOffset(offset);
}

void AppGameChooserScene::setSearch(const std::string& text) {
  search_ = typeInto("", text, SEARCH_MAX);
  buildRows();
  refreshSearchText();
  // Enter deals the game of exactly that name when there is one, else the
  // first game found.
  const std::string needle = foldForSearch(search_);
  const Listing& all = listing();
  // `first` is the first game row, whatever its section; an exact match ends the loop. When
  // nothing matches both stay -1 and the selection is cleared, so Enter does nothing.
  int first = -1, exact = -1;
  for (size_t i = 0; i < rows_.size() && exact < 0; ++i) {
    const int game = rows_[i].game;
    if (game < 0) continue;
    if (first < 0) first = int(i);
    if (!needle.empty() && size_t(game) < all.foldedNames.size() &&
        all.foldedNames[size_t(game)] == needle)
      exact = int(i);
  }
  select(exact >= 0 ? exact : first, true);
}

void AppGameChooserScene::refreshSearchText() {
  if (search_.empty()) {
    searchText_->setString(tr("Type to search"));
    searchText_->setColor({140, 140, 140});
  } else {
    // The underscore stands in for a text cursor and is not part of search_.
    searchText_->setString(search_ + "_");
    searchText_->setColor({30, 30, 30});
  }
}

void AppGameChooserScene::toggleFavourite(int row) {
  if (row < 0 || rows_[size_t(row)].game < 0) return;
  // Read before buildRows replaces rows_; after that `row` may point at another game.
  const int game = rows_[size_t(row)].game;
  setFavourite(game, !isFavourite(game));
  const Vec2 offset = list_->getContentOffset();
  const float before = container_->getContentSize().height;
  buildRows();
  refreshSearchText();
  // The list grew or shrank above the row by the favourites section: keep
  // the row the player touched where it was.
  const float after = container_->getContentSize().height;
  list_->setContentOffset({offset.x, offset.y - (after - before)});
  // Takes the game's first row, which may be the one in Recent or Favourites rather than the one
  // touched.
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].game == game) {
      select(int(i), false);
      break;
    }
  culledAt_ = 1e9f;
  cullRows();
}

// ---- The preview -------------------------------------------------------------

void AppGameChooserScene::showPreview(int game) {
  // Hovering calls this often, so the same game costs nothing. The second test keeps the tables
  // below from being indexed with a game that cannot be chosen.
  if (game == preview_ || !choosableGame(game)) return;
  preview_ = game;
  const BOARDTYPE& desc = BoardType[game];
  name_->setString(gameName(game));
  char line[160];
  // TRANSLATORS: %s is the game's category word, a family name such as "Klondike".
  std::snprintf(line, sizeof line, tr("%s type"), tr(gameCategory(game).c_str()));
  category_->setString(line);
  const GameStats& s = AppGameData::Get()->stats[game];
  const int percent = winPercent(s.won, s.played);
  char stats[200];
  std::snprintf(stats, sizeof stats, tr("Played %d  Won %d (%d%%)\nStreak %d  Longest %d"),
                int(s.played), int(s.won), percent, int(s.streak), int(s.bestStreak));
  stats_->setString(stats);
  std::string text = tr(field(desc.objective).c_str());
  const std::string rules = rulesText(game);
  // The line with a single space separates the objective from the rules, and is left out when
  // there is no objective.
  if (!rules.empty()) text += (text.empty() ? "" : "\n \n") + rules;
  rules_->setString(text);

  // Stacked under the picture: name, category, statistics, then the rules
  // in what height is left.
  float y = pictureTop_ - pictureHeight_ - 4;
  for (Label* l : {name_, category_, stats_}) {
    l->setPositionY(y);
    // The labels hang from their top edge, so y moves down by the scaled height plus a gap of 3.
    // The strings must be set before this, as wrapping decides the height.
    y -= l->getContentSize().height * l->getScaleY() + 3;
  }
  const float rulesHeight = std::max(20.0f, y - 8);
  rulesView_->setViewSize({previewWidth_, rulesHeight});
  Node* box = rulesView_->getContainer();
  const float textHeight = rules_->getContentSize().height * rules_->getScaleY();
  // The box is at least as high as the view, so short rules start at its top. Text 250 high in a
  // view of 120 gives a box of 254, with the text's top at 252.
  box->setContentSize({previewWidth_, std::max(rulesHeight, textHeight + 4)});
  rules_->setPosition(2, box->getContentSize().height - 2);
  // Back to the start of the text; otherwise the scroll position of the previous game would
  // remain.
  rulesView_->setContentOffset(rulesView_->minContainerOffset());
  picture_->setVisible(false);  // until update() has its picture
}

void AppGameChooserScene::update(float) {
  cullRows();
  if (preview_ >= 0 && pictureShown_ != preview_) {
    // At most one picture is made a frame, and only for the game shown.
    RenderView* view = Director::Get().getRenderView();
    const float sx = view ? view->getScaleX() : 1, sy = view ? view->getScaleY() : 1;
    // Made at the size in pixels it will cover: 272 design units at a view scale of 1.5 need 408
    // pixels, and the sprite is then scaled by 272 / 408 to cover 272 units again.
    const int w = std::max(1, int(std::lround(pictureWidth_ * sx)));
    const int h = std::max(1, int(std::lround(pictureHeight_ * sy)));
    if (Texture* t = tablePicture(preview_, w, h)) {
      Ref<SpriteFrame> frame = SpriteFrame::createWithTexture(t, Rect(0, 0, float(w), float(h)));
      picture_->setSpriteFrame(frame.get());
      picture_->setScaleX(pictureWidth_ / float(w));
      picture_->setScaleY(pictureHeight_ / float(h));
      picture_->setVisible(true);
    }
    // Set even when no picture came back, so a failure is not tried again every frame and isIdle
    // can become true. The sprite then stays hidden.
    pictureShown_ = preview_;
  }
}

bool AppGameChooserScene::isIdle() const {
  // Mirrors the two jobs of update(): the rows are culled for the present offset, and the picture
  // belongs to the previewed game.
  return list_->getContentOffset().y == culledAt_ && (preview_ < 0 || pictureShown_ == preview_);
}

// ---- Input -------------------------------------------------------------------

bool AppGameChooserScene::onTouchBegan(Touch* t) {
  pressAt_ = t->getLocation();
  dragged_ = false;
  pressRow_ = rowAt(pressAt_);
  // The list is offered a press that lies on a row, and the rules any press the list did not take,
  // so one touch never scrolls both.
  scrolling_ = pressRow_ >= 0 && list_->onTouchBegan(t);
  rulesScrolling_ = !scrolling_ && rulesView_->onTouchBegan(t);
  // The row is selected at the press already, so a finger sees the preview before it lifts.
  if (pressRow_ >= 0 && rows_[size_t(pressRow_)].game >= 0) select(pressRow_, false);
  return true;
}

void AppGameChooserScene::onTouchMoved(Touch* t) {
  // Stays set until the next press: a finger that moves away and returns to where it started does
  // not choose.
  if (distance(t->getLocation(), pressAt_) > DRAG_SLOP) dragged_ = true;
  if (scrolling_) list_->onTouchMoved(t);
  if (rulesScrolling_) rulesView_->onTouchMoved(t);
}

void AppGameChooserScene::onTouchEnded(Touch* t) {
  if (scrolling_) list_->onTouchEnded(t);
  if (rulesScrolling_) rulesView_->onTouchEnded(t);
  const bool tap = !dragged_ && distance(t->getLocation(), pressAt_) <= DRAG_SLOP;
  scrolling_ = rulesScrolling_ = false;
  // rowAt returns indices of the present rows, so the comparison also keeps pressRow_ within rows_
  // if typing rebuilt the list during the press.
  if (!tap || pressRow_ < 0 || rowAt(t->getLocation()) != pressRow_) return;
  const Row& r = rows_[size_t(pressRow_)];
  if (r.game < 0) return;
  const Vec2 inRow = container_->convertToNodeSpace(t->getLocation());  // rows start at x 0
  if (inRow.x < STAR_WIDTH)
    toggleFavourite(pressRow_);
  else
    choose(r.game);
}

void AppGameChooserScene::onTouchCancelled(Touch* t) {
  if (scrolling_) list_->onTouchCancelled(t);
  if (rulesScrolling_) rulesView_->onTouchCancelled(t);
  // A cancelled touch ends the scrolling without choosing or switching anything.
  scrolling_ = rulesScrolling_ = false;
}

void AppGameChooserScene::onHover(Vec2 location) {
  const int row = rowAt(location);
  if (row >= 0 && rows_[size_t(row)].game >= 0 && row != selected_) select(row, false);
}

void AppGameChooserScene::onWheel(Vec2 location, float lines) {
  // Anywhere that is not a row, even outside the preview, the wheel moves the rules.
  ScrollView* view = rowAt(location) >= 0 ? list_ : rulesView_;
  Vec2 offset = view->getContentOffset();
  // A turn towards the player (negative) goes down the list, to later games.
  offset.y -= lines * ROW_HEIGHT * 3;
  view->setContentOffset(offset);
}

void AppGameChooserScene::onKeyPressed(int code) {
  if (code == keys::kUp || code == keys::kDown) {
    const int step = code == keys::kUp ? -1 : 1;
    // With nothing selected the search starts just outside the list: Down begins at row 0, Up at
    // the last row. Headings are passed over, and when no game lies further on the selection
    // stays.
    int row = selected_ < 0 ? (step > 0 ? -1 : int(rows_.size())) : selected_;
    for (row += step; row >= 0 && row < int(rows_.size()); row += step)
      if (rows_[size_t(row)].game >= 0) {
        select(row, true);
        break;
      }
  } else if (code == keys::kEnter || code == keys::kKeypadEnter) {
    if (selected_ >= 0) choose(rows_[size_t(selected_)].game);
  }
}

void AppGameChooserScene::onKeyReleased(int code) {
  if (code != keys::kBack) return;
  // The first Back clears a search; another, with the field empty, leaves the chooser.
  if (!search_.empty())
    setSearch("");
  else
    goBack();
}

void AppGameChooserScene::onTextInput(const std::string& text) {
  // Any letter, in UTF-8; Backspace takes back a whole character.
  const std::string s = typeInto(search_, text, SEARCH_MAX);
  // A key that changes nothing, such as Backspace in an empty field, must not rebuild the list, as
  // that would scroll it and move the selection.
  if (s != search_) setSearch(s);
}

// ---- Leaving -----------------------------------------------------------------

void AppGameChooserScene::choose(int game) {
  // The row callers pass numbers from rows_, but this method is public, so the number is checked
  // before a game is set up with it.
  if (!choosableGame(game)) return;
  log("AppGameChooserScene: chose %d", game);
  chooseGame(game, false);
  Director::Get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
}

void AppGameChooserScene::goBack() {
  AppGameData* g = AppGameData::Get();
  if (fromGame_) {
    // The game left for the chooser goes on where it was.
    g->selGame = g->curGame;
    g->replayDeal = 0;
    Director::Get().replaceScene(AppGameScenePre::scene(), FADE_SECONDS);
  } else {
    Director::Get().replaceScene(AppMainMenuScene::scene(), FADE_SECONDS);
  }
}
