#pragma once

#include <QString>

// The name the user logged in with; empty when the system does not say.
QString LoginName();
