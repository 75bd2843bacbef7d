// "Gravar" of the service-order editor: the altered O.S. (its header and its
// open items), or a new delivery or installation order made from it with the
// delivered quantities raised on its items. Header, source items, items,
// the audit line and the emptying of the user's scratch rows are written in
// one transaction: a failure anywhere leaves every table as it was.
//
//   OsSave s(db);
//   OsSaveResult r = s.save(input);   // r.saved, r.codigo
#pragma once

#include "operations/serviceorders/OsVersion.h"
#include "shell/audit/ArqLog.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kit::db {
class Database;
}

namespace operations::serviceorders {

inline const QString kNadaGravar = QStringLiteral("Não existe nada a ser gravado");
inline const QString kClienteInvalido = QStringLiteral("Código do cliente inválido.");
// An open item of the O.S. another seat delivered while this one altered it.
inline QString itemJaEntregue(int n)
{
    return QStringLiteral("O item %1 já foi entregue; a ordem de serviço não foi gravada.").arg(n);
}
// An item of the O.S. a delivery order of another seat took meanwhile.
inline QString entregaJaFeita(int n)
{
    return QStringLiteral("O item %1 já foi entregue; a ordem de entrega não foi gravada.").arg(n);
}
inline const QString kDocumentoNaoEncontrado = QStringLiteral("Documento não encontrado.");
// The editor's words for a write the database refuses, before the reason
// (kit::ui::writeOrTell); the save's transaction is rolled back whole.
inline const QString kErroGravacao = QStringLiteral("Houve erro na Gravação!");

enum class OsSaveMode {
    Alter,            // OSModo "2": the loaded O.S. altered
    NewDelivery,      // OSModo "1": a delivery order from the loaded O.S.
    NewInstallation,  // OSModo "1" with InstalacaoModo "1"
};

struct OsSaveInput {
    int codigo = 0;  // the loaded document
    OsSaveMode mode = OsSaveMode::Alter;
    bool modC = false;  // "Mod. C": only the marked rows go into a delivery order
    QString codcli, nomcli;
    QString vendedor;  // NOME of the chosen seller
    QString repCom;    // the seller box's text
    QString medidor;
    QString obs;
    bool retirarNaEmpresa = false;
    QString carrier, placa;  // carrier name (empty: none) and plate
    QDate dateBox;           // "Data:" as shown, for the audit line
    QDate today;
    QDateTime when;  // the audit line's stamp
    int user = 0;    // scratch rows' USUARIO
    shell::AuditUser auditUser;
    // CONTROLE1 11: an authorised O.S. holds its items' stock, so an
    // alteration of one moves it (with the loss of CONTROLE 49).
    bool stockAtAuthorisation = false;
    bool stockWithLoss = false;
    // An alteration: the O.S. as stored when the editor loaded it. Another
    // seat's save since then refuses this one (kit::db::RowChangedError),
    // which writes nothing and keeps the user's rows.
    OsVersion version;
};

struct OsSaveResult {
    bool saved = false;
    int codigo = 0;  // the document written (new or altered)
    QString orcOrigem;
};

// The item columns "Gravar" writes on an item, from the user's row and from
// the document ("N_FABRICANTE, COD_PRODUTO, ..."), the delivery state aside.
const QString& osSavedItemColumns();

class OsSave {
public:
    explicit OsSave(kit::db::Database& db) : db_(db) {}
    OsSaveResult save(const OsSaveInput& in);

private:
    kit::db::Database& db_;
};

}  // namespace operations::serviceorders
