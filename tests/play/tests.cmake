# Whole games played through the pointer handlers, frame by frame, by the
# game runtime: a featured game won, and the torture test of every record.
tablorum_test_folder(play tablorum_runtime)
