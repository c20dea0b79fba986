// Termination and interrupt while a 3D window is open.
#pragma once

// Installs the handler for SIGTERM and SIGINT once per process.
void hvx3d_install_signal_handlers();
