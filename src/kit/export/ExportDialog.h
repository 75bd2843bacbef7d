// The export dialog: which format, which file, and whether to open it after.
#pragma once

#include "kit/export/Export.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ExportDialog;
}

namespace kit::xport {

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(QWidget* parent = nullptr);
    ~ExportDialog() override;

    Format format() const;
    void setFormat(Format f);
    QString fileName() const;
    void setFileName(const QString& path);
    bool openAfter() const;
    void setOpenAfter(bool on);

    void accept() override;

private:
    void formatChanged();
    void browse();

    std::unique_ptr<Ui::ExportDialog> ui;
};

}  // namespace kit::xport
