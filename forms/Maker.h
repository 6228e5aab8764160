// The maker's contacts and names, shown by the home and version windows and the licence.
// They point at nothing real: a reserved example domain and a fictitious number.
#pragma once

#include <QtGlobal>

namespace forms {

inline constexpr char16_t SiteAddress[] = u"www.quorvane.example";
inline constexpr char16_t MailAddress[] = u"contato@quorvane.example";
inline constexpr char16_t Telephone[] = u"(11) 0000-0000";
// Shown translated (Maker() in Texts.h); the products' names stay as they are.
inline constexpr char ProductLine1[] =
    QT_TRANSLATE_NOOP("forms::Maker", "Quorvane Áreas - Geometria Plana");
inline constexpr char ProductLine2[] =
    QT_TRANSLATE_NOOP("forms::Maker", "Quorvane Medidas - Conversor de Unidades");
inline constexpr char RightsHeading[] =
    QT_TRANSLATE_NOOP("forms::Maker", "Direitos Autorais Reservados a:");
inline constexpr char16_t RightsHolder[] = u"QUORVANE SOFTWARES LTDA.";

}  // namespace forms
