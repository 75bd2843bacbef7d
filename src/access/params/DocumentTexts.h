// The standard texts of the document prints (TEXTOS, one row) as their
// editor "Edição de Textos" changes them: the seven texts and the packaging
// unit. PRODUCAO and CODEMP are never written. A database without the row
// gets it at the first save.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QMap>
#include <QStringList>

namespace admin::params {

class DocumentTexts {
public:
    explicit DocumentTexts(kit::db::Database& db);

    // PEDIDO, ORCAMENTO, BOLETIM, NORMAS, ENTREGA, COLOCACAO, COND_PGTO (the
    // boxes from top to bottom), then UNIDADE.
    static const QStringList& columns();

    void open();
    void close();
    // The stored text of a column ("" when there is no row).
    QString text(const QString& column) const;
    // Writes the texts (a unit longer than 15 characters is cut to 15) and
    // commits; false after "Houve erro na gravação!". Throws (rolled back)
    // when the row cannot be written.
    bool save(const QMap<QString, QString>& texts);

    kit::db::Transaction transaction;
    kit::db::DataSet Qy_Textos;
};

}  // namespace admin::params
