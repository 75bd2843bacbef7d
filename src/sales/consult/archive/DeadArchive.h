// The dead archive ("Arquivo Morto"): budgets and orders taken out of the
// live tables MOVIMENTO / MOVIMENTO1 into MOVIMENTO_M / MOVIMENTO1_M and
// back. Each command is one transaction: every document's header and items
// are copied column by column by name (NULL stays NULL, numbers to their
// last digit), then deleted from where they came, with the audit entry; a
// failure anywhere leaves all five tables as they were. Restoring a code
// that is live again fails at its key and restores nothing; so does a
// document whose client or one of whose products is no longer registered.
//
// An archived header's row key is CODG (new at every send); its items
// belong to it by N_VENDAS = its CODIGO, as in the live tables.
//
//   DeadArchive a(ctx);
//   a.sendOne(codigo);            // "Exportar Somente Selecionado"
//   a.restoreAll(listedCodgs);    // "Restaurar Todos da Seleção"
#pragma once

#include "registers/pattern/RegisterContext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sales::consult {

// A send or restore the database refuses: the text, then why
// (kit::ui::writeOrTell); nothing of the command is kept.
inline const QString kErroArquivo = QStringLiteral("Houve erro na exclusão!");
inline const QString kConfirmaExportar = QStringLiteral("Tem certeza que deseja EXPORTAR este Orçamento/Pedio?");
inline const QString kConfirmaExportarTodos =
    QStringLiteral("Tem certeza que deseja EXPORTAR todos os Orçamento/Pedio desta SELEÇÃO?");
inline const QString kConfirmaRestaurar = QStringLiteral("Tem certeza que deseja RESTAURAR este Orçamento/Pedio?");
inline const QString kConfirmaRestaurarTodos =
    QStringLiteral("Tem certeza que deseja RESTAURAR todos os Orçamento/Pedio desta SELEÇÃO?");

// A restore refused because the archived document `codigo` names a client or
// product no longer registered ("cliente 1", "produto 7").
QString restoreRefusedText(int codigo, const QStringList& gone);

class DeadArchive {
public:
    explicit DeadArchive(const registers::Context& ctx) : ctx_(ctx) {}

    // Live document `codigo` into the archive.
    void sendOne(int codigo, const QDateTime& when = QDateTime::currentDateTime());
    // Every live document of the list, in its order.
    void sendAll(const QVector<int>& codigos, const QDateTime& when = QDateTime::currentDateTime());
    // The archived document of row `codg` back into the live tables.
    void restoreOne(int codg, const QDateTime& when = QDateTime::currentDateTime());
    void restoreAll(const QVector<int>& codgs, const QDateTime& when = QDateTime::currentDateTime());

private:
    enum class Way { Send, Restore };
    void move(Way way, const QVector<int>& keys, bool single, const QDateTime& when);
    registers::Context ctx_;
};

}  // namespace sales::consult
