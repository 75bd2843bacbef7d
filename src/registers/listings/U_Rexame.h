// The periodic medical exams of the employees ("Relação de Exames
// Períodicos"): one line per saved row of the register's open list, copied
// when the report is made (the register's cursor and its edit stay as they
// are; a row being typed prints as stored, or not at all when new).
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class DataSet;
}

namespace registers {

class TF_Rexame : public kit::report::Report {
public:
    TF_Rexame(const kit::db::DataSet& funcionarios, const QString& companyName);

private:
    kit::report::DataSetRows rows_;
};

}  // namespace registers
