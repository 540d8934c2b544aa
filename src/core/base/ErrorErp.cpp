#include "core/base/ErrorErp.h"

namespace Err {

ErrorErp Actual() {
    try {
        throw;
    } catch (const ErrorErp& e) {
        return e;
    } catch (const std::bad_alloc&) {
        return ErrorErp(7, QStringLiteral("Memoria insuficiente"));
    } catch (const std::exception& e) {
        return ErrorErp(FallaGeneral, QString::fromUtf8(e.what()));
    } catch (...) {
        return ErrorErp(FallaGeneral, QStringLiteral("Error desconocido"));
    }
}

void Relanzar(const QString& nombre) {
    ErrorErp e = Actual();
    e.Propagar(nombre);
    throw e;
}

} // namespace Err
