// "Controle Manual de Comissões e RT(s)" (masters): the commission or RT rows
// due in a period, open, released or all, released or deleted by hand one by
// one or the whole list. The rules live in ManualControl.
#pragma once

#include "finance/commissions/corrections/ManualControl.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace Ui {
class TF_Concomi;
}

namespace finance::commissions {

class TF_Concomi;
inline kit::ui::FormGlobal<TF_Concomi> F_Concomi;

class TF_Concomi : public QDialog {
    Q_OBJECT
public:
    explicit TF_Concomi(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Concomi() override;

    std::unique_ptr<Ui::TF_Concomi> ui;
    kit::db::DataSet& rows() { return *Qy_Rows_; }

    void SpeedButton1Click();  // "OK" (and leaving "Até")
    void stateClicked();       // one of "Abertas", "Baixadas", "Todas"
    void BitBtn1Click();       // "Baixar Somente Selecionado"
    void BitBtn2Click();       // "Baixa Todos Relacionados"
    void BitBtn3Click();       // "Excluir Selecionado"
    void BitBtn4Click();       // "Exclusão dos Itens Relacionados"

private:
    QList<int> listedCodes();
    std::optional<int> selectedCode() const;
    void act(const QString& question, const QList<int>& codes, bool release);

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Qy_Rows_;
    std::optional<ControlFilter> listed_;  // what the grid shows
    kit::ui::FormGlobalBinding<TF_Concomi> global_{F_Concomi, this};
};

}  // namespace finance::commissions
