// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprite atlas: every picture of the table is cut out of a few sheets at
// start-up. Each cell of a sheet becomes a named sprite frame ("cardset00_13")
// and the whole sheet a frame sequence under its bare name ("cardset00"), so
// drawing code picks a picture by sheet name and frame number.

class AppImageManager {
 public:
  static AppImageManager* Get();

  // Registers the eleven sheets of the table, in order. Returns 1.
  int init();
  // Adds the image `name`.`extension` to the texture cache, registers its
  // `count` cells (cellW x cellH pixels, `columns` across and `rows` down,
  // numbered row by row) as frames `name`_N and all of them, in order, as
  // the frame sequence `name`.
  void EntryCacheAll(const char* name, const char* extension, int cellW, int cellH, int columns,
                     int rows, int count);

 private:
  AppImageManager() = default;
};
