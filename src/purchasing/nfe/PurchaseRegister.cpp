/*
 * Builds the purchase list's query and writes COMPRA rows, pairing each insert, update and delete
 * with a history line in the same transaction. editableColumns is the shared column list from
 * which both the SQL text and the bound values are made. savePurchase and deletePurchase use a
 * transaction of their own per call, while PurchaseRecord keeps one transaction and one row from
 * construction on, so that save can compare against what was first read. A row that has vanished
 * surfaces as RowChangedError and leaves no history behind.
 */
#include "purchasing/nfe/PurchaseRegister.h"

#include "shell/HistoryRow.h"
#include "shell/TableKeys.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace purchasing::nfe {

namespace {

// The left join keeps a purchase whose document has no match in PESSOA, so dataFornecedor can
// still read its date. The trailing space matters, as callers append their "where" directly.
const QString kSelect = QStringLiteral(
    "select compra.*, pessoa.PESNOME from COMPRA compra "
    "left outer join PESSOA pessoa on pessoa.PESDOCUMENTO = compra.PESDOCUMENTO ");

// "Data: ... - Fornecedor: ..." of the history lines, the issuer's name as
// PESSOA holds it.
QString dataFornecedor(kit::db::Transaction& tr, int codigo)
{
    // Runs in the caller's transaction and so sees a row just inserted or changed there but not
    // yet committed.
    kit::db::Query q(tr, kSelect + QStringLiteral("where compra.COMCODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo).open();
    const QVariant dt = q.value(QStringLiteral("COMDATAEMISSAONFE"));
    return QStringLiteral(" - Data: ") + (dt.isNull() ? QString() : kit::text::formatDate(dt.toDate())) +
           QStringLiteral(" - Fornecedor: ") + q.field(QStringLiteral("PESNOME")).asString();
}

}  // namespace

// These names go straight into SQL text and also serve as parameter names and map keys, so they
// must be exact column names. A column added here must be supplied by the callers' maps too, or it
// is written without a value.
const QStringList& editableColumns()
{
    static const QStringList c{"COMDATA",
                               "COMDATALANC",
                               "COMDOCUMENTO",
                               "COMCODIGOUFNFE",
                               "COMCODIGONUMERONFE",
                               "COMCHAVENFE",
                               "COMCHAVENFEDV",
                               "COMPROTOCOLOAUTORIZANFE",
                               "COMNATOPERNFE",
                               "COMMODELONFE",
                               "COMSERIENFE",
                               "COMNUMERONFE",
                               "COMDATAEMISSAONFE",
                               "COMDATASAIDANFE",
                               "COMTIPONFE",
                               "COMMUNICIPIONFE",
                               "COMAMBIENTENFE",
                               "PESDOCUMENTO",
                               "FORCODIGO",
                               "FPGCODIGO",
                               "COMEMITENTENOME",
                               "COMEMITENTEFANTASIA",
                               "COMEMITENTEENDERECO",
                               "COMEMITENTECOMPL",
                               "COMEMITENTENUMERO",
                               "COMEMITENTECEP",
                               "COMEMITENTEBAIRRO",
                               "COMEMITENTEMUNICIPIO",
                               "COMEMITENTEUF",
                               "COMEMITENTECODMUNICIPIO",
                               "COMNOTATOTALNFE",
                               "COMNOTABASEICMS",
                               "COMNOTAVALORICMS",
                               "COMNOTABASEICMSST",
                               "COMNOTAVALORICMSST",
                               "COMNOTADESC",
                               "COMNOTASEGURO",
                               "COMNOTAFRETE",
                               "COMNOTAIPI"};
    return c;
}

std::optional<Statement> searchStatement(const PurchaseSearch& s)
{
    Statement st;
    const QString dateColumn =
        s.tipoData == 1 ? QStringLiteral("compra.COMDATALANC") : QStringLiteral("compra.COMDATAEMISSAONFE");
    // The whole last day counts (the old text stopped at 23:59:00).
    st.sql = kSelect;
    // The end is exclusive and one day later: a search from 10/03 to 10/03 runs from 10/03 00:00
    // up to, but not including, 11/03 00:00. Only the column name is put into the text; the user's
    // input is bound as parameters.
    st.sql.append(QStringLiteral("where %1 >= :xDataIni and %1 < :xDataFim and pessoa.PESNOME like :xNomePessoa ")
                      .arg(dateColumn));
    // The outer percent signs are LIKE wildcards and the inner %1 is the placeholder: "Silva"
    // becomes "%Silva%". A blank name gives "%%", which matches any name.
    const QString supplier =
        s.fornecedor.trimmed().isEmpty() ? QStringLiteral("%%") : QStringLiteral("%%1%").arg(s.fornecedor);
    st.params = {{"xDataIni", QDateTime(s.de, QTime(0, 0))},
                 {"xDataFim", QDateTime(s.ate.addDays(1), QTime(0, 0))},
                 {"xNomePessoa", supplier}};
    const QString doc = s.documento.trimmed();
    if (!doc.isEmpty()) {
        bool ok = false;
        // "123" filters on 123, while "12a" or a number too large for an int yields nullopt. A
        // blank document adds no filter.
        const int n = doc.toInt(&ok);
        if (!ok)
            return std::nullopt;
        st.sql += QStringLiteral("and compra.COMNUMERONFE = :doc ");
        st.params.insert(QStringLiteral("doc"), n);
    }
    static const QStringList orders{QStringLiteral("compra.COMDATAEMISSAONFE"), QStringLiteral("compra.COMDATALANC"),
                                    QStringLiteral("pessoa.PESNOME"), QStringLiteral("compra.COMNUMERONFE")};
    // The positions follow the form's four order buttons; an index outside the list falls back to
    // the issue date. The text comes from this fixed list and never from input.
    st.sql.append(QStringLiteral("order by ")).append(orders.value(s.ordem, orders.first()));
    return st;
}

int savePurchase(kit::db::Database& db, const QString& user, std::optional<int> codigo, const QVariantMap& values)
{
    // An exception before commit leaves the rollback to the transaction's end, so neither row nor
    // history line remains.
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    QVariantMap params;
    // Walks the column list and not the map: extra entries in values are ignored, and a missing
    // one is bound as an empty QVariant.
    for (const QString& c : editableColumns())
        params.insert(c, values.value(c));
    int key = 0;
    QString text;
    if (!codigo) {
        key = static_cast<int>(shell::takeKey(tr, shell::kCompraKey));
        params.insert(QStringLiteral("COMCODIGO"), key);
        // The joins produce "COMDATA, COMDATALANC" for the columns and ":COMDATA, :COMDATALANC"
        // for the values; the first colon sits in the literal before the join.
        kit::db::execute(tr,
                         QStringLiteral("insert into COMPRA (COMCODIGO, ") + editableColumns().join(", ") +
                             QStringLiteral(") values (:COMCODIGO, :") + editableColumns().join(", :") +
                             QStringLiteral(")"),
                         params);
        // Read back after the insert, since the date and supplier come from the stored row.
        text = QStringLiteral("Inclusão da Compra") + dataFornecedor(tr, key);
    } else {
        key = *codigo;
        params.insert(QStringLiteral("COMCODIGO"), key);
        QStringList sets;
        for (const QString& c : editableColumns())
            sets << c + QStringLiteral(" = :") + c;
        // A purchase another seat deleted meanwhile is told, never logged as altered.
        if (kit::db::execute(tr,
                             QStringLiteral("update COMPRA set ") + sets.join(", ") +
                                 QStringLiteral(" where COMCODIGO = :COMCODIGO"),
                             params) == 0)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        text = QStringLiteral("Alteração da Compra - Código: ") + QString::number(key) + dataFornecedor(tr, key);
    }
    shell::writeHistoryRow(tr, user, kHistoricoCompras, text);
    tr.commit();
    return key;
}

// row_ works through *tr_, so the transaction must be built first; the declaration order of the
// members guarantees that.
PurchaseRecord::PurchaseRecord(kit::db::Database& db, int codigo)
    : tr_(std::make_unique<kit::db::Transaction>(db, kit::db::EndAction::Rollback)),
      row_(std::make_unique<kit::db::DataSet>(*tr_)),
      codigo_(codigo)
{
    row_->setSql(QStringLiteral("select * from COMPRA where COMCODIGO = :c"));
    row_->bind(QStringLiteral("c"), codigo);
    row_->setUpdateTable(QStringLiteral("COMPRA"), {QStringLiteral("COMCODIGO")});
    row_->open();
    // Read, not held: the row's values are kept, the reading ends here.
    tr_->commitRetaining();
}

// Defined here because unique_ptr needs the complete types, which the header only declares
// forward. Members are destroyed in reverse order, so row_ goes before the tr_ it refers to.
PurchaseRecord::~PurchaseRecord() = default;

void PurchaseRecord::save(const QString& user, const QVariantMap& values)
{
    // The row was already gone when the record was opened, so there is nothing to edit.
    if (row_->isEmpty())
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    try {
        // A refused save does not cancel the edit, so a second attempt may find the row still in
        // edit state.
        if (!row_->isEditing())
            row_->edit();
        for (const QString& c : editableColumns())
            row_->setValue(c, values.value(c));
        // The row is posted before the history text is built, so that text shows the new date and
        // supplier. Both become permanent together at the commit.
        row_->post();
        shell::writeHistoryRow(*tr_, user, kHistoricoCompras,
                               QStringLiteral("Alteração da Compra - Código: ") + QString::number(codigo_) +
                                   dataFornecedor(*tr_, codigo_));
        tr_->commitRetaining();
    } catch (...) {
        // The failure may already have ended the transaction, hence the test. The retaining form
        // keeps the record usable, and rethrowing tells the caller that nothing was saved.
        if (tr_->isActive())
            tr_->rollbackRetaining();
        throw;
    }
}

void deletePurchase(kit::db::Database& db, const QString& user, int codigo)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    // The text must be built before the delete, because the date and the supplier are read from
    // the row itself.
    const QString text =
        QStringLiteral("Exclusão da Compra - Código: ") + QString::number(codigo) + dataFornecedor(tr, codigo);
    // One deleted on another seat already is told, never logged twice.
    if (kit::db::execute(tr, QStringLiteral("delete from COMPRA where COMCODIGO = :c"), {{"c", codigo}}) == 0)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    shell::writeHistoryRow(tr, user, kHistoricoCompras, text);
    tr.commit();
}

}  // namespace purchasing::nfe
