// What the payables list does to one payable by itself: the tests before a
// dialog opens, the deletion (with the payable's cost-centre links) and the
// forced settlement of the support mode. Each write is one transaction that
// locks and reads the payable again, and writes its history line with it.
#pragma once

#include "finance/payables/Title.h"
#include "registers/pattern/RegisterContext.h"

#include <optional>

namespace finance::payablesc {

using payables::Title;
using payables::TitleAsRead;

inline const QString kHistPagar = QStringLiteral("Financeiro - Contas a Pagar");
inline const QString kHistQuitar = QStringLiteral("Financeiro - Quitar");

inline const QString kExcluirSemRegistro = QStringLiteral("Nenhum Lançamento selecionado, não é possível Excluir...");
inline const QString kExcluirComBaixa = QStringLiteral("Lançamento com Baixa, não é possível Excluir...");
inline const QString kExcluirPergunta = QStringLiteral("Deseja realmente Excluir esse Lançamento?");
inline const QString kAlterarSemRegistro = QStringLiteral("Selecione um registro para Alterar...");
inline const QString kAlterarComBaixa = QStringLiteral("Lançamento com Baixa, não é possível alterar...");
inline const QString kVisualizarSemRegistro = QStringLiteral("Selecione um registro para Visualizar...");
inline const QString kBaixarSemRegistro = QStringLiteral("Selecione um registro para Baixar...");
inline const QString kSemCaixaAberto = QStringLiteral("Não existe Caixa Aberto para essa Data...");
inline const QString kJaBaixada = QStringLiteral("Esta PARCELA já está BAIXADA...");
inline const QString kNaoBaixada = QStringLiteral("Esta PARCELA não está BAIXADA...");
inline const QString kQuitarPergunta = QStringLiteral("Confirma a quitação desse lançamento?");

struct CashDayRule {
    bool cashDaySwitch = false;  // CONTROLE1 position 44
    bool cashDayOpen = false;    // today's cash day open
};

// The refusal of "Baixar" / "Estornar" on the row (none chosen: nullopt),
// or empty when the dialog may open.
QString baixarRefusal(const std::optional<Title>& t, const CashDayRule& r);
QString estornarRefusal(const std::optional<Title>& t, const CashDayRule& r);

// A date as the history lines write it ("05/03/2024"; empty when none) and
// an amount as a plain number ("1500", "150,5").
QString plainDate(const QDate& d);
QString plainAmount(const kit::text::Money& m);

// "Exclusão de Conta a Pagar - Plano de Contas: ... - Valor R$ 100."
QString exclusaoText(const Title& t);

// Deletes the payable and its cost-centre links, unless something was paid
// on it meanwhile (refused with kExcluirComBaixa) or it changed. True when
// deleted; a refusal or failure is shown.
bool removePayable(const registers::Context& ctx, const TitleAsRead& seen);
// "Quitar": marks it settled (PC "1") without moving money.
bool quitPayable(const registers::Context& ctx, const TitleAsRead& seen);

}  // namespace finance::payablesc
