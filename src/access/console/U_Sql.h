// "SQL" (instance F_Sql), the maintenance console: statements typed and run,
// their rows in the grid and in a spreadsheet, the history of every run, the
// data repairs, the statement builder, and the correction forms. Opened by
// Utilitários > "SQL", which the menu shows only after a login with the
// maintenance password and opens only for a master user; everything that
// runs or changes data waits for the console's code in "Chave:".
#pragma once

#include "access/console/SqlConsole.h"
#include "access/console/StatementBuilder.h"

#include "kit/db/DataSetModel.h"
#include "kit/export/Table.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TF_Sql;
}

namespace admin::console {

class TF_Sql;
inline kit::ui::FormGlobal<TF_Sql> F_Sql;

class TF_Sql : public QDialog {
    Q_OBJECT
public:
    explicit TF_Sql(QWidget* parent = nullptr);
    ~TF_Sql() override;

    SqlConsole& console() { return console_; }
    StatementBuilder& builder() { return builder_; }
    // "Salvar em Excel"'s sheet: the window's title over the rows, the
    // statement under them, the export date, the page number, columns 20 wide.
    static kit::xport::Options exportOptions(const QString& header, const QString& statement);
    // The file "Salvar em Excel" wrote last.
    QString exportedFile() const { return exported_; }
    // The rows its progress window counted.
    int exportProgress = 0;

    // The handlers, as the buttons and boxes call them.
    void Edit1Exit();
    void BitBtn1Click();   // Executar SQL
    void BitBtn2Click();   // Executar Script
    void BitBtn13Click();  // Salvar em Excel
    void BitBtn6Click();   // Tabela LANCRE
    void Button7Click();   // PRAZ.ENT.P/DATA
    void Button8Click();   // ??
    void Button5Click();   // Exp.Texto
    void ComboBox3Exit();
    void ComboBox1Changed();
    void ComboBox1Exit();
    void Edit2Exit();
    void Edit3Exit();

    std::unique_ptr<Ui::TF_Sql> ui;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showHistory();
    void readBuilder();
    void showBuilder();
    void builderStep(const std::function<void()>& step);
    QList<QWidget*> lockedControls() const;

    SqlConsole console_;
    StatementBuilder builder_;
    kit::db::DataSetModel result_;
    kit::db::DataSetModel journal_;
    QString exported_;
    QString lastQuery_;
    bool commissionsCut_ = false;
    bool shown_ = false;
    kit::ui::FormGlobalBinding<TF_Sql> global_{F_Sql, this};
};

}  // namespace admin::console
