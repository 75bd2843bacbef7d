// Brazilian number and date formats, and the arithmetic the shop's rules were
// written with. Everything here is a pure function, tested in isolation.
#pragma once

#include "kit/text/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace kit::text {

// ---- Rounding -------------------------------------------------------------
// Amounts that are summed, compared or split are Money (Money.h); these are
// the same rules for the doubles of measures, indexes and percentages.
//
// Half away from zero at `decimals` places (a negative count rounds to tens,
// hundreds ...), done on the decimal text of the value, its first 15
// significant digits, so 2.675 rounds to 2.68, 1.005 to 1.01 and 0.125 to
// 0.13, as the shop sees them, never to the binary 2.67. The rule of the
// number boxes and of FormatFloat.
double roundHalfUp(double value, int decimals = 2);
// RoundTo(value, digit) and SimpleRoundTo(value, digit) of the old code, by
// the same rule: digit -2 keeps two decimals, 1 rounds to tens.
inline double roundTo(double value, int digit)
{
    return roundHalfUp(value, -digit);
}
inline double simpleRoundTo(double value, int digit = -2)
{
    return roundHalfUp(value, -digit);
}
// The old Pascal Round: to an integer, ties to even (12.5 -> 12, 13.5 -> 14,
// -2.5 -> -2), on the binary value as the old code did.
std::int64_t roundBankers(double value);
// Pascal Trunc / Frac.
std::int64_t trunc(double value);
double frac(double value);

// ---- Numbers as text ------------------------------------------------------
// FormatFloat with the masks the forms and reports use: "#,##0.00",
// "##########,0.00", "###,0.00", "#########,0.000", "#0.00", "##0.000",
// "0000", "#,##0.##", "000000000000000.00" ... with pt-BR separators
// ("1.234,56"). '0' is a forced digit, '#' an optional one (so "#" prints 0 as
// ""), a ',' anywhere in the integer part means "group thousands", the first
// '.' is the decimal point; anything else (and text in '...' or "...") prints
// as it stands — '%' included, which does not scale the value. Sections
// "positive;negative;zero" are honoured (the negative one prints without its
// sign). Rounding is half away from zero on the value's first 15 significant
// digits, so 2.675 shows as 2,68; a negative that shows as zero loses its sign.
// An empty pattern gives floatToStr.
QString formatFloat(const QString& pattern, double value);
// The same for an amount, exactly (an empty pattern gives Money::toString).
QString formatFloat(const QString& pattern, Money value);
// The usual money display "#,##0.00".
QString money(double value);
QString money(Money value);
// FloatToStr, the "general form": the shortest text of the value with up to 15
// significant digits, no grouping ("1234,5", "0,1", "1E20"); some texts are
// written with a '.' for decimals, hence the separator argument.
QString floatToStr(double value, QChar decimalSeparator = u',');
// The number boxes' reading of a pt-BR text: "1.234,56", "1234,56", "-3",
// " 12,5 ". Points among the integer digits are ignored (so "12.5" reads 125),
// the comma is the decimal separator. nullopt when it is not a number.
std::optional<double> parseFloat(const QString& text);
// StrToFloat as the old code met it: blanks around, a sign, digits, a decimal
// comma and an exponent, but NO thousands point: "1.000,00" is refused, and a
// box showing a thousands point stops the step with the conversion error.
// nullopt when it is not a number.
std::optional<double> tryStrToFloat(const QString& text);
// Like tryStrToFloat but throws std::invalid_argument carrying the Portuguese
// message "'abc' não é um valor numérico válido" — the conversion errors that
// abort a step.
double strToFloat(const QString& text);
// StrToInt: blanks around, a sign and digits, within int; throws
// std::invalid_argument with "'abc' não é um valor inteiro válido".
int strToInt(const QString& text);
std::optional<int> parseInt(const QString& text);
// IntToStr zero-padded: zeroPad(9, 5) == "00009", zeroPad(-9, 5) == "-00009".
QString zeroPad(std::int64_t value, int width);

// ---- Dates ----------------------------------------------------------------
// 30/12/1899, the zero date of the original: shown as an empty date.
QDate zeroDate();
// "dd/MM/yyyy"; an invalid date or the zero date gives "" .
QString formatDate(const QDate& d);
// "dd/MM/yyyy hh:mm:ss"; invalid, or on the zero date, gives "".
QString formatDateTime(const QDateTime& dt);
// "hh:mm:ss"; an invalid time gives "".
QString formatTime(const QTime& t);
// Parses "dd/mm/yyyy" (also "d/m/yy", two-digit years as 19xx/20xx the way the
// shop types them: 00-49 -> 20xx, 50-99 -> 19xx; blanks the mask leaves inside
// a part are allowed). The empty mask "  /  /    " and a blank text give an
// invalid QDate (no date). nullopt when the text is not a date, an incomplete
// mask ("12/05/    ") included.
std::optional<QDate> parseDate(const QString& text);
// StrToDate: like parseDate but throws std::invalid_argument with
// "'xx' não é uma data válida" when the text is not a date; "" -> invalid QDate.
QDate strToDate(const QString& text);
// What a typed text that is not a date is told: "'xx' não é uma data válida".
QString notADate(const QString& text);
// The empty value of the masked date edit.
inline const QString kEmptyDateMask = QStringLiteral("  /  /    ");

// ---- Strings --------------------------------------------------------------
// 1-based Copy(s, pos, count) and Pos(sub, s) of the original, only where a
// rule is written by character positions (rights strings, switch strings).
// Copy past the end gives what there is; a start below 1 starts at 1.
QString copy(const QString& s, int pos1, int count);
int pos(const QString& sub, const QString& s);  // 0 when absent
// The character at a 1-based position, or '\0' past the end.
QChar charAt(const QString& s, int pos1);
// UpperCase of the original: ASCII a-z only, accents untouched.
QString upperAscii(const QString& s);
// AnsiUpperCase: accents upper-cased too ("ação" -> "AÇÃO"), within Latin-1.
QString upperAnsi(const QString& s);
// Accents removed ("Conceição" -> "Conceicao"), for searches and file names.
QString removeAccents(const QString& s);
// Only the digits of a text.
QString digitsOnly(const QString& s);
// CPF mask "999.999.999-99" (14 characters) and CNPJ mask
// "99.999.999/9999-99" (18 characters) over the digits; a text without the
// right number of digits is returned unchanged.
QString maskCpf(const QString& s);
QString maskCnpj(const QString& s);
// CEP "99999-999".
QString maskCep(const QString& s);

}  // namespace kit::text
