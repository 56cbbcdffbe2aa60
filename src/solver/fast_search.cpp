#include "solver/fast_search.h"

#include "solver/fast_golf.h"
#include "solver/fast_klondike.h"
#include "solver/fast_open.h"
#include "solver/fast_pyramid.h"
#include "solver/fast_spider.h"

const std::vector<FastSearch>& fastSearches() {
  static const std::vector<FastSearch> searches = {fastGolf, fastKlondike, fastOpenSearch,
                                                   fastPyramid, fastSpider};
  return searches;
}
