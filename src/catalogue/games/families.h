// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every family header of the catalogue: the records and descriptions that
// catalogue/entries.h names.

#include "catalogue/games/bakers.h"
#include "catalogue/games/beleaguered.h"
#include "catalogue/games/calculation.h"
#include "catalogue/games/canfield.h"
#include "catalogue/games/clock.h"
#include "catalogue/games/fan.h"
#include "catalogue/games/fortythieves.h"
#include "catalogue/games/freecell.h"
#include "catalogue/games/golf.h"
#include "catalogue/games/gypsy.h"
#include "catalogue/games/klondike.h"
#include "catalogue/games/montana.h"
#include "catalogue/games/other.h"
#include "catalogue/games/pairing.h"
#include "catalogue/games/pyramid.h"
#include "catalogue/games/spider.h"
#include "catalogue/games/thistlemoorby.h"
#include "catalogue/games/yukon.h"
