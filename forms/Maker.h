// The maker's contacts and names, shown by the home and version windows and the licence.
// They point at nothing real: a reserved example domain and a fictitious number.
#pragma once

namespace forms {

inline constexpr char16_t SiteAddress[] = u"www.quorvane.example";
inline constexpr char16_t MailAddress[] = u"contato@quorvane.example";
inline constexpr char16_t Telephone[] = u"(11) 0000-0000";
inline constexpr char16_t ProductLine1[] = u"Quorvane Áreas - Geometria Plana";
inline constexpr char16_t ProductLine2[] = u"Quorvane Medidas - Conversor de Unidades";
inline constexpr char16_t RightsHeading[] = u"Direitos Autorais Reservados a:";
inline constexpr char16_t RightsHolder[] = u"QUORVANE SOFTWARES LTDA.";

}  // namespace forms
