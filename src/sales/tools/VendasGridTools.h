// What the sales form keeps around its item grid and its menu: the item
// grid's colours, the commands that only open another window ("Situação
// Financeira", "Acompanhamento", "Consulta de Produtos/Preços", "S. Comp."),
// the grand total left on "COLOCAÇÃO:", the waiting text of the save, and
// the small handlers of the header: the special table chosen through the
// seller, the majoration firm's "OK", the remarks' width in print model 7.
#pragma once

#include <QObject>
#include <QTimer>

namespace sales {

class TF_Vendas;

class VendasGridTools : public QObject {
    Q_OBJECT
public:
    explicit VendasGridTools(TF_Vendas& form);

    QTimer Timer2;  // the waiting text, while the save's panel shows
    int waitingStep = 0;

    void SituaoFinanceira1Click();
    void Acompanhamento1Click();
    void ConsultadeProdutosPreos1Click();
    void BitBtn32Click();  // "S. Comp."
    void RealEdit26Exit();
    void Timer2Timer();
    void DBLookupComboBox1Exit();  // the seller chosen
    void Memo1Enter();
    void Memo1Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TF_Vendas& form_;
};

void installGridTools(TF_Vendas& form);

// The save's progress panel (Panel10). The save runs without returning to
// the event loop, so each text is painted at once, before the work it names:
// "Em preparação..." / "Processando..." when the checks have passed,
// "Preparação Concluida" once the items are priced, the two navy texts while
// the header and the items are written, the red waiting text (Timer2 runs
// from there) while the receivables are written, then "Atualizando ..." with
// Timer2 stopped when the plan is rebuilt.
inline const QString kEmPreparacao = QStringLiteral("Em preparação...");
inline const QString kProcessando = QStringLiteral("Processando...");
inline const QString kPreparacaoConcluida = QStringLiteral("Preparação Concluida");
inline const QString kAtualizandoMovimento =
    QStringLiteral("Atualizando os Lançamentos na Tabela de Movimento, Não interrompa...");
inline const QString kAtualizandoBanco =
    QStringLiteral("Atualizando o Banco, NÃO INTERROMPA, isto pode demorar alguns minutos.");
inline const QString kAtualizandoLancamentos =
    QStringLiteral("Atualizando os lançamentos na tabela de movimento, Aguarde....");
void showSavePreparing(TF_Vendas& form);
void showSavePrepared(TF_Vendas& form);
// A navy text of the writing (kAtualizandoMovimento, kAtualizandoBanco).
void showSaveWriting(TF_Vendas& form, const QString& text);
void showSaveWaiting(TF_Vendas& form);
void showSaveApplying(TF_Vendas& form);
VendasGridTools* gridToolsOf(const TF_Vendas& form);

}  // namespace sales
