/*
 * Keeps one user's addressees in X_CARTA, filled from four source tables with different column
 * names. mailRowFrom() brings a source row into the common shape, and add() is the one way into
 * the list, whether called for a single row or by birthdays() for many. The list, the source rows
 * and the prints share one transaction, which is committed after each change and kept open.
 */
#include "registers/listings/MailingList.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/report/RowSource.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QDate>

namespace registers {

using kit::db::DataSet;

namespace {

const QString kNoCep = QStringLiteral("00000-000");

// A null CEP gives an empty text too, so both cases end in the placeholder.
QString orNoCep(const QVariant& cep)
{
    const QString s = cep.toString();
    return s.isEmpty() ? kNoCep : s;
}

// The birth date of a source row, by kind (none for contacts).
QString birthColumn(MailKind kind)
{
    // Contacts fall out of the switch to the empty name, which birthdays() takes as having nobody
    // to select.
    switch (kind) {
    case MailKind::Clientes: return QStringLiteral("CLI_DATA_NASC");
    case MailKind::Arquitetos: return QStringLiteral("DTNAS");
    case MailKind::Fornecedores: return QStringLiteral("FORNASCIMENTO");
    case MailKind::Contatos: break;
    }
    return {};
}

}  // namespace

QString mailSourceSql(MailKind kind)
{
    switch (kind) {
    case MailKind::Clientes: return QStringLiteral("select * from CLIENTES");
    case MailKind::Arquitetos: return QStringLiteral("select * from ARQUITETO");
    case MailKind::Fornecedores: return QStringLiteral("select * from FORNECEDORES");
    case MailKind::Contatos: return QStringLiteral("select * from CONTATOS");
    }
    return {};
}

// The keys of `s` must match the column names as spelled here; one that is absent yields an empty
// value. CODCLI is stored as text for all kinds.
QVariantMap mailRowFrom(MailKind kind, const QVariantMap& s)
{
    auto v = [&s](const char* c) { return s.value(QLatin1String(c)); };
    switch (kind) {
    case MailKind::Clientes:
        // Clients keep street and number apart, so they are joined for the label: "Rua A" and "10"
        // become "Rua A, 10".
        return {{"CODCLI", v("CLI_NUMERO").toString()},
                {"NOME", v("CLI_NOME")},
                {"ENDER", QString(v("CLI_ENDERECO").toString() + QStringLiteral(", ") + v("CLI_NUM").toString())},
                {"BAIRRO", v("CLI_BAIRRO")},
                {"CEP", orNoCep(v("CLI_CEP"))},
                {"ESTADO", v("CLI_UF")},
                {"CIDADE", v("CLI_CIDADE")},
                {"EMAIL", v("CLI_EMAIL")},
                {"FONE", v("CLI_TELEFONE")},
                {"CELULAR", v("CLI_CELULAR")},
                {"DTNAS", v("CLI_DATA_NASC")}};
    case MailKind::Arquitetos:
        return {{"CODCLI", v("CODIGO").toString()},
                {"NOME", v("DESCRICAO")},
                {"ENDER", v("ENDERECO")},
                {"BAIRRO", v("BAIRRO")},
                {"CEP", kNoCep},
                {"ESTADO", v("UF")},
                {"CIDADE", v("CIDADE")},
                {"EMAIL", v("EMAIL")},
                {"FONE", v("TELEFONE")},
                {"CELULAR", v("CELULAR")},
                {"DTNAS", v("DTNAS")}};
    case MailKind::Fornecedores:
        // Suppliers get blanks, not nulls, for e-mail and mobile phone.
        return {{"CODCLI", v("CODIGO").toString()},
                {"NOME", v("RAZAO")},
                {"ENDER", v("ENDERECO")},
                {"BAIRRO", v("BAIRRO")},
                {"CEP", orNoCep(v("CEP"))},
                {"ESTADO", v("UF")},
                {"CIDADE", v("CIDADE")},
                {"EMAIL", QString(9, u' ')},
                {"FONE", v("TELEFONE")},
                {"CELULAR", QString(5, u' ')},
                {"DTNAS", v("FORNASCIMENTO")}};
    case MailKind::Contatos:
        // CELULAR and DTNAS are not in this map, so add() leaves them unset for a contact.
        return {{"CODCLI", v("CODIGO").toString()},
                {"NOME", v("NOME")},
                {"ENDER", v("ENDERECO")},
                {"BAIRRO", v("BAIRRO")},
                {"CEP", orNoCep(v("CEP"))},
                {"ESTADO", v("UF")},
                {"CIDADE", v("CIDADE")},
                {"EMAIL", v("EMAIL")},
                {"FONE", v("TELEFONE")}};
    }
    return {};
}

// The three boxes are checked separately: days 1 to 31, month 1 to 12. The day is not checked
// against the month, so 31 with month 2 is accepted and simply adds no match beyond the real last
// day.
std::optional<BirthdayRange> birthdayRange(const QString& first, const QString& last, const QString& month)
{
    const auto a = kit::text::parseInt(first), b = kit::text::parseInt(last), m = kit::text::parseInt(month);
    if (!a || !b || !m || *a < 1 || *a > 31 || *b < 1 || *b > 31 || *m < 1 || *m > 12)
        return std::nullopt;
    return BirthdayRange{*a, *b, *m};
}

// Opens the list at once, so rows left from an earlier window are there from the start. The table
// is shared between users; the bound code limits the list to this one's rows.
MailingList::MailingList(kit::db::Database& db, int userCode) : user_(userCode)
{
    tr_ = std::make_unique<kit::db::Transaction>(db, kit::db::EndAction::Rollback);
    list_ = std::make_unique<DataSet>(*tr_);
    list_->setSql(QStringLiteral("Select * from X_Carta Where Usuario = :u Order By Nome"));
    list_->bind(QStringLiteral("u"), userCode);
    list_->setUpdateTable(QStringLiteral("X_CARTA"), {QStringLiteral("COD")});
    // The key is drawn from the generator at posting, so an appended row that is cancelled before
    // that uses up no number. A row that already has its COD keeps it.
    list_->beforePost = [](DataSet& d) {
        if (d.field(QStringLiteral("COD")).isNull())
            d.setValue(QStringLiteral("COD"),
                       qint64(kit::db::nextValue(d.transaction(), QStringLiteral("GEN_X_CARTA_ID"))));
    };
    list_->open();
}

MailingList::~MailingList() = default;

// The transaction must stay usable after a commit, since the open list depends on it, and so does
// the source that birthdays() is still walking through.
bool MailingList::commit()
{
    return kit::ui::commitOrTell(*tr_, kit::ui::KeepOpen::Yes);
}

int MailingList::count() const
{
    return list_->isActive() ? list_->recordCount() : 0;
}

void MailingList::reopen()
{
    list_->close();
    list_->open();
}

QVector<QVariantMap> MailingList::printRows()
{
    // Taking the SQL from the list gives the prints the same filter and order as the screen; the
    // new query needs the user code bound again.
    return kit::report::queryRows(*tr_, list_->sql(), {{QStringLiteral("u"), user_}});
}

// The kind makes no difference to what is deleted. The delete goes straight to the table, past the
// open data set, so the list has to be read again to show it.
void MailingList::choose(MailKind)
{
    kit::db::execute(*tr_, QStringLiteral("Delete from X_Carta Where Usuario = :u"), {{QStringLiteral("u"), user_}});
    commit();
    reopen();
}

// Appends, fills, posts and commits one row. The user code is set after the mapped values because
// mailRowFrom() does not supply it.
bool MailingList::add(MailKind kind, const QVariantMap& source)
{
    const QVariantMap row = mailRowFrom(kind, source);
    try {
        list_->append();
        for (auto it = row.begin(); it != row.end(); ++it)
            list_->setValue(it.key(), it.value());
        list_->setValue(QStringLiteral("USUARIO"), user_);
        list_->post();
    } catch (const kit::db::DbError& e) {
        // The failed row is still pending in the data set; cancelling it returns the list to
        // browsing, so the next append can start cleanly.
        if (list_->isEditing())
            list_->cancel();
        kit::ui::prompts().error(e.message());
        return false;
    }
    return commit();
}

bool MailingList::removeCurrent()
{
    if (!list_->isActive() || list_->isEmpty())
        return false;
    // A failed delete ends here, before the commit.
    if (!kit::ui::guarded([this] { list_->remove(); }))
        return false;
    return commit();
}

// Reads the whole source table and filters it here. The year of birth is ignored: with days 5 to
// 10 of month 3, someone born on 7 March 1980 is taken. Clients must also have a tax number whose
// first three characters sort after "0", so "123" passes while an empty one or three spaces do
// not. A row that add() cannot write is reported there and not counted, and the run goes on.
int MailingList::birthdays(MailKind kind, const BirthdayRange& range, const std::function<void(int, int)>& progress)
{
    const QString birth = birthColumn(kind);
    if (birth.isEmpty())
        return 0;
    DataSet source(*tr_);
    source.setSql(mailSourceSql(kind));
    source.open();
    const int total = source.recordCount();
    int added = 0, done = 0;
    for (source.first(); !source.eof(); source.next()) {
        const QDate born = source.field(birth).asDate();
        // Empty dates can arrive as the zero date instead of null, so that date and earlier ones
        // are turned away as well.
        bool take = born.isValid() && born > kit::text::zeroDate() && born.month() == range.month &&
                    born.day() >= range.firstDay && born.day() <= range.lastDay;
        // A client needs a CPF/CNPJ filled in.
        if (take && kind == MailKind::Clientes)
            take = kit::text::copy(source.field(QStringLiteral("CLI_CPF")).asString(), 1, 3) > QLatin1String("0");
        if (take) {
            QVariantMap row;
            for (const QString& f : source.fieldNames())
                row.insert(f, source.value(f));
            if (add(kind, row))
                ++added;
        }
        // Runs for skipped rows too, so the count reaches the total of rows read, not of rows
        // added.
        if (progress)
            progress(++done, total);
    }
    return added;
}

}  // namespace registers
