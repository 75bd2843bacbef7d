// "Manutenção de Dados da Empresa" (instance F_Empresa): the company's
// address and contacts, and the two logo forms. Opened by Utilitários >
// "Dados da Empresa" for master users. What it saves reaches the main window
// and the print headings at the next start of the program.
#pragma once

#include "access/CompanyRecord.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Empresa;
}

namespace admin {

class TF_Empresa;
inline kit::ui::FormGlobal<TF_Empresa> F_Empresa;

class TF_Empresa : public QDialog {
    Q_OBJECT
public:
    explicit TF_Empresa(QWidget* parent = nullptr);
    ~TF_Empresa() override;

    CompanyRecord& record() { return record_; }
    // 2 edits the row, 4 asks and saves, 7 closes; other tags do nothing.
    void Manutencao(int tag);

    std::unique_ptr<Ui::TF_Empresa> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    CompanyRecord record_;
    // The company is one row: nothing moves it, but the edit is the row's.
    kit::ui::EditHold hold_{this};
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Empresa> global_{F_Empresa, this};
};

}  // namespace admin
