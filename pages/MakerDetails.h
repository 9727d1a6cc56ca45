#pragma once

#include <QString>

// Who made the program and where to reach them, as the Help page and the About box show it.
namespace MakerDetails {
inline const QString kName = QStringLiteral("Quorvane Learning");
inline const QString kStreet = QStringLiteral("12 Example Street");
inline const QString kTown = QStringLiteral("Anytown");
inline const QString kTelephone = QStringLiteral("555-0142");
inline const QString kWebSite = QStringLiteral("https://quorvane.example.org/");
inline const QString kProgramsPage = QStringLiteral("https://quorvane.example.org/programs");
} // namespace MakerDetails
