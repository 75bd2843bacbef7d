/*
 * Rewrites a typed CPF or CNPJ into its mask, checks its digits and tells the user what is wrong.
 * leaveTaxBox works on plain text and returns the new text with a verdict; leaveRegisterTaxBox
 * wraps it for a row in editing, choosing the kind from the row's type and adding the warning
 * about duplicates. Positions passed to charAt and copy count from 1.
 */
#include "registers/clients/TaxNumberBox.h"

#include "registers/people/DocumentChecks.h"

#include "kit/db/DataSet.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

namespace registers {

using kit::text::charAt;
using kit::text::copy;

namespace {

// Rebuilding an empty CPF gives "..-" and an empty CNPJ "../-"; both begin with ".." and become
// empty text.
QString cleared(const QString& s)
{
    return s.startsWith(QLatin1String("..")) ? QString() : s;
}

}  // namespace

QString normalizeCpfBox(const QString& s)
{
    QString out = s;
    // A dot in fourth place marks a text already masked, which is kept.
    if (charAt(s, 4) != u'.') {
        // "123456789-09" keeps its hyphen; plain digits get one.
        const QString tail = charAt(s, 10) == u'-' ? copy(s, 11, 2) : copy(s, 10, 2);
        out = copy(s, 1, 3) + u'.' + copy(s, 4, 3) + u'.' + copy(s, 7, 3) + u'-' + tail;
    }
    return cleared(out);
}

QString normalizeCnpjBox(const QString& s)
{
    QString out = s;
    // A dot in third place marks a masked text. Otherwise "12345678000195" becomes
    // "12.345.678/0001-95"; when a slash is already in ninth place, it is copied along with the
    // four digits after it.
    if (charAt(s, 3) != u'.') {
        if (charAt(s, 9) != u'/')
            out = copy(s, 1, 2) + u'.' + copy(s, 3, 3) + u'.' + copy(s, 6, 3) + u'/' + copy(s, 9, 4) + u'-' +
                  copy(s, 13, 2);
        else  // "12345678/0001-95"
            out = copy(s, 1, 2) + u'.' + copy(s, 3, 3) + u'.' + copy(s, 6, 3) + copy(s, 9, 5) + u'-' + copy(s, 15, 2);
    }
    return cleared(out);
}

QString maskedTaxBox(TaxKind kind, const QString& box)
{
    return kind == TaxKind::Cpf ? normalizeCpfBox(box) : normalizeCnpjBox(box);
}

bool taxBoxEmpty(const QString& box)
{
    return box.isEmpty() || box.at(0) == u' ';
}

TaxBoxExit leaveTaxBox(TaxKind kind, const QString& box)
{
    using kit::ui::prompts;
    if (kind == TaxKind::Cpf) {
        if (!box.isEmpty() && box.at(0) == u' ')
            return {box, true};
        const QString text = normalizeCpfBox(box);
        switch (checkMaskedCpf(text)) {
        case DocCheck::Valid:
        case DocCheck::Empty: return {text, true};
        // Too few digits and wrong check digits share this one message for a CPF, while a CNPJ has
        // a message for each.
        default: prompts().error(kCpfInvalido, kAtencao); return {text, false};
        }
    }
    if (box.isEmpty())
        return {box, true};
    const QString text = normalizeCnpjBox(box);
    switch (checkMaskedCnpj(text)) {
    case DocCheck::Valid:
    case DocCheck::Empty: return {text, true};
    case DocCheck::TooShort: prompts().error(kCnpjInvalido, kAtencao); return {text, false};
    case DocCheck::Invalid: break;
    }
    prompts().error(kCgcInvalido, kAtencao);
    return {text, false};
}

bool leaveRegisterTaxBox(kit::db::DataSet& row, const RegisterTaxBox& box, bool warnDuplicates)
{
    if (!row.isEditing())
        return true;
    const QString type = row.field(box.typeField).asString().trimmed();
    if (type != QLatin1String("1") && type != QLatin1String("2"))
        return true;
    const TaxKind kind = type == QLatin1String("1") ? TaxKind::Cpf : TaxKind::Cnpj;
    const QString text = row.field(box.taxField).asString();
    bool ok = true;
    if (warnDuplicates) {
        // Masked before the look-up, so "12345678909" is searched for as "123.456.789-09".
        const QString masked = maskedTaxBox(kind, text);
        const bool bareMask =
            masked == (kind == TaxKind::Cpf ? QStringLiteral("000.000.000-00") : QStringLiteral("00.000.000/0000-00"));
        if (!bareMask) {
            if (const auto holder = box.holderOf(masked)) {
                // The digits are still checked after this warning, so one exit can show two
                // messages.
                kit::ui::prompts().information(box.duplicateText + *holder);
                ok = false;
            }
        }
    }
    const TaxBoxExit exit = leaveTaxBox(kind, text);
    // The column is written only when the text changed, and also when the check failed, so the
    // user corrects the masked form.
    if (exit.text != text)
        row.setValue(box.taxField, exit.text);
    return ok && exit.ok;
}

}  // namespace registers
