/*
 * Turns a value into Code 39 modules, one bool per narrow width, true for a bar. The public entry
 * point upper-cases and screens the value against the local table, then has zint encode it when
 * MARMORARIA_HAVE_ZINT is defined; otherwise it passes the value to the table-driven encoder. Both
 * report a refused value by returning nullopt and filling the optional error text, which stays
 * untouched on success.
 */
#include "kit/report/Code39.h"

#ifdef MARMORARIA_HAVE_ZINT
#include <zint.h>
#endif

namespace kit::report {

namespace {

// Nine elements per character, bar and space alternating from a bar; '1' is
// a wide element.
struct Pattern {
    char ch;
    const char* elements;
};
constexpr Pattern kTable[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
};

// Matching is exact, so callers upper-case first. The table also holds '*', so callers must refuse
// it inside a value themselves.
const char* patternOf(QChar c)
{
    for (const Pattern& p : kTable)
        if (QLatin1Char(p.ch) == c)
            return p.elements;
    return nullptr;
}

QString invalidMessage(const QString& value)
{
    return QStringLiteral(
               "O código \"%1\" tem caracteres que o código de barras não aceita "
               "(somente letras, números, espaço e - . $ / + %).")
        .arg(value);
}

}  // namespace

std::optional<std::vector<bool>> code39ModulesBuiltIn(const QString& value, QString* error)
{
    const QString text = QLatin1Char('*') + value.toUpper() + QLatin1Char('*');
    std::vector<bool> modules;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // '*' counts only as the first or last character: "A*B" becomes "*A*B*" and is refused at
        // index 2.
        const char* p = (c == QLatin1Char('*') && i != 0 && i != text.size() - 1) ? nullptr : patternOf(c);
        if (!p) {
            if (error)
                *error = invalidMessage(value);
            return std::nullopt;
        }
        // Every pattern starts and ends with a bar, so without this space neighbouring characters
        // would merge.
        if (i > 0)
            modules.push_back(false);  // the gap between characters
        // Even elements are bars: '0' ("000110100") gives 101001101101, 12 modules.
        for (int e = 0; e < 9; ++e) {
            const bool bar = (e % 2) == 0;
            const int width = p[e] == '1' ? 2 : 1;
            for (int k = 0; k < width; ++k)
                modules.push_back(bar);
        }
    }
    return modules;
}

std::optional<std::vector<bool>> code39Modules(const QString& value, QString* error)
{
#ifdef MARMORARIA_HAVE_ZINT
    const QByteArray data = value.toUpper().toLatin1();
    for (char ch : data) {
        // zint takes '*' inside the data; Code 39 keeps it for start and stop.
        if (ch == '*' || !patternOf(QLatin1Char(ch))) {
            if (error)
                *error = invalidMessage(value);
            return std::nullopt;
        }
    }
    zint_symbol* sym = ZBarcode_Create();
    sym->symbology = BARCODE_CODE39;
    sym->option_2 = 0;  // no check character
    const int rc = ZBarcode_Encode(sym, reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    std::optional<std::vector<bool>> out;
    // Codes below ZINT_ERROR are warnings, and the symbol is still used.
    if (rc < ZINT_ERROR) {
        std::vector<bool> modules(size_t(sym->width));
        // Modules are packed eight to a byte, lowest bit first: module 10 is bit 2 of byte 1.
        for (int i = 0; i < sym->width; ++i)
            modules[size_t(i)] = (sym->encoded_data[0][i / 8] >> (i % 8)) & 1;
        out = std::move(modules);
    } else if (error) {
        *error = invalidMessage(value);
    }
    // Frees the symbol on success and failure alike, once the modules have been copied out.
    ZBarcode_Delete(sym);
    return out;
#else
    return code39ModulesBuiltIn(value, error);
#endif
}

}  // namespace kit::report
