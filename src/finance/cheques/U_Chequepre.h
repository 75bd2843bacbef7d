// "Controle de Cheques Pré Datados - EMITIDOS": the shop's own post-dated
// cheques by due date, state and account; "Baixar" clears one or reverses its
// clearing (OwnCheques), "&Imprimir" lists them (TF_Chequepre1).
#pragma once

#include "finance/cheques/OwnCheques.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/RunSelection.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Chequepre;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::cheques {

class TF_Chequepre;
inline kit::ui::FormGlobal<TF_Chequepre> F_Chequepre;

inline const QString kDocumentoNaoEncontrado = QStringLiteral("Documento Não Encontrato");
inline const QString kSemRegistrosImprimir = QStringLiteral("Não possui registros a serem impressos");

class TF_Chequepre : public QDialog {
    Q_OBJECT
public:
    explicit TF_Chequepre(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Chequepre() override;

    std::unique_ptr<Ui::TF_Chequepre> ui;
    kit::db::DataSet& Query1() { return *Query1_; }

    // The search: by the state buttons and the period; leaving the account
    // list restricts it to the account.
    void search(bool byAccount);
    void Edit1Exit();
    void BitBtn1Click();  // Baixar
    void BitBtn6Click();  // &Imprimir
    void deleteClick();

    // The print's title: the period of the last search, none for the list
    // shown at opening.
    QString printTitle() const;

private:
    OwnChequeState state() const;

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    kit::ui::RunSelection run_;  // what the listed cheques were searched by
    kit::ui::FormGlobalBinding<TF_Chequepre> global_{F_Chequepre, this};
};

}  // namespace finance::cheques
