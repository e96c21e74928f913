#pragma once
// How the frequency plan reads numbers from text fields and shows them on labels and fields.
#include <QLocale>
#include <QString>

#include <optional>

namespace Tavrik::Rf {

// The decimal number at the start of the text, after leading blanks: sign, digits, point,
// exponent ("2400.5MHz" gives 2400.5). A text without a leading number gives 0.
double leadingNumber(const QString& text);


// The shortest plain decimal form with at most 15 significant digits and a point as separator:
// 1 (not 1.0), 5790.001, 0.333333333333333. Never an exponent. Expects a finite value.
QString shortestNumberText(double value);

// Three decimals with the locale's separators and digit grouping ("1,007.690" in English).
QString deviationText(double kiloHertz, const QLocale& locale);

} // namespace Tavrik::Rf
