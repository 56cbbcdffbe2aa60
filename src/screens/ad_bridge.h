// SPDX-License-Identifier: GPL-3.0-or-later
// The advertising bridge to the host that embeds the game. The game asks the
// host to load or to show an interstitial advertisement; the host answers
// whether one has loaded through two native callbacks, which may come on a
// thread of the host and only set the store's atomic interstitialReady flag.
// The desktop host has no advertising: it logs the calls and reports that
// nothing loaded.
#pragma once

// The host class whose static methods the game calls.
inline constexpr const char* AD_HOST_CLASS = "org/tablorum/TablorumActivity";

extern "C" {
void loadInterstitialAdJNI();
void fireInterstitialAdJNI();
// The host's reports, under the names the host calls them by.
void NativeonAdLoaded();
void NativeononAdFailedToLoad();
}

// Registers the two callbacks with the platform's host bridge, so the host
// can reach them by name. Called at start-up, before the host may report.
void registerAdCallbacks();

// The desktop host: answers both calls by logging them and, being without
// advertising, reports "failed to load" after each request.
void installDesktopAdHost();

// What a loading screen does each time it is built: shows the advertisement
// that is ready (and clears the flag), or asks for one to be loaded.
void interstitialStep();
