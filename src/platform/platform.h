// SPDX-License-Identifier: GPL-3.0-or-later
// Everything of the engine in one include.
#pragma once

#include "platform/action.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/bitmap_font.h"
#include "platform/director.h"
#include "platform/event.h"
#include "platform/file_utils.h"
#include "platform/geometry.h"
#include "platform/host_bridge.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/menu.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/render_view.h"
#include "platform/scheduler.h"
#include "platform/scroll_view.h"
#include "platform/sprite.h"
#include "platform/texture.h"
