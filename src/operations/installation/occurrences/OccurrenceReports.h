// Occurrence reports ("Boletim de Ocorrência", BOLETIM rows with CPD 0): what
// went wrong at a client's work, the installer who did it, the employee who
// inspected it and the firm's statement. The same table holds each order's
// follow-up notes (CPD 9), which these reports never show.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace operations::installation {

inline constexpr int kReportCpd = 0;
inline const QString kNeedOccurrence = QStringLiteral("É Obrigatório, Informar a Ocorrência");
inline const QString kNeedInstaller = QStringLiteral("É Obrigatório, Informar o Profissional");
inline const QString kNeedInspector = QStringLiteral("É Obrigatório, Informar o Vistoriador");

// The statement printed below the occurrence when TEXTOS.BOLETIM is empty.
QString defaultOccurrenceStatement();
// TEXTOS.BOLETIM when it is not null, the default otherwise.
QString occurrenceStatement(kit::db::Transaction& tr);

struct OccurrenceReport {
    int codigo = 0;  // 0: not yet stored
    int pedido = 0;
    QDate data;
    int codcli = 0;
    QString cliente, endereco, vendedor;
    std::optional<QString> telefones;  // as read: nothing when the client is not registered
    QString ocorrencia, texto;
    int codcol = 0;  // the installer chosen ("Profissional")
    QString colocador;
    int codven = 0;  // the employee who inspected ("Vistoriador")
    QString vistoriador;
};

// The first refusal of "Gravar" (empty: none).
QString checkOccurrence(const OccurrenceReport& r);

// The report shown, as read: the row an alteration is written over.
void openOccurrence(kit::db::DataSet& shown, int codigo);
// Stores the report in `shown`'s transaction (the caller commits): a new row
// (its CODIGO set), or `shown`'s row (openOccurrence) by the columns the user
// changed. Another seat's change of another column stays; a report deleted
// meanwhile, or a column changed both here and there, is refused
// (kit::db::RowChangedError) and the row stays in editing, as typed, until
// `shown`'s cancel().
void saveOccurrence(kit::db::DataSet& shown, OccurrenceReport& r);
void deleteOccurrence(kit::db::Transaction& tr, int codigo);
// A stored report with the phones of its client (none: nothing).
std::optional<OccurrenceReport> loadOccurrence(kit::db::Transaction& tr, int codigo);

}  // namespace operations::installation
