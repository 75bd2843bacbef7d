/*
 * Puts the measurement windows, and four windows of the installation namespace, into the form
 * registry under text keys spelled like their classes.
 */
#include "operations/OperationsForms.h"

#include "operations/installation/U_Lancol.h"
#include "operations/installation/U_Pginstal.h"
#include "operations/installation/U_Terceiros.h"
#include "operations/measurement/U_Impmed.h"
#include "operations/measurement/U_Medicao.h"

#include "shell/FormRegistry.h"

namespace operations {

void registerMeasurementForms()
{
    using namespace operations::measurement;
    shell::registerModal<TF_Medicao>(QStringLiteral("TF_Medicao"));
    shell::registerModal<TF_Medicao_01>(QStringLiteral("TF_Medicao_01"));
    shell::registerModal<TF_Medicaor_01>(QStringLiteral("TF_Medicaor_01"));
    shell::registerModal<TF_Impmed>(QStringLiteral("TF_Impmed"));
    shell::registerModal<TF_Impmedr>(QStringLiteral("TF_Impmedr"));
    // The using directive covers only operations::measurement, so these four classes name their
    // namespace. Their keys leave it out, so a caller asks for "TF_Terceiros", not
    // "installation::TF_Terceiros".
    shell::registerModal<installation::TF_Terceiros>(QStringLiteral("TF_Terceiros"));
    shell::registerModal<installation::TF_Relter>(QStringLiteral("TF_Relter"));
    shell::registerModal<installation::TF_Lancol>(QStringLiteral("TF_Lancol"));
    shell::registerModal<installation::TF_Pginstal>(QStringLiteral("TF_Pginstal"));
}

}  // namespace operations
