#pragma once

class MainWindow;

// Makes every child window known to the main window by its name.
void registerWindows(MainWindow &mainWindow);
