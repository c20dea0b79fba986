// The 3D engine's answers to the window layer, given once a 3D window opens.
#pragma once

void hvx3d_fill_engine_hooks();
