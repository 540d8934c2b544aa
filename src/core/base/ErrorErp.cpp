#include "core/base/ErrorErp.h"
#include "platform/ArchivoFijo.h"

namespace Err {

ErrorErp Actual() {
    try {
        throw;
    } catch (const ErrorErp& e) {
        return e;
    } catch (const ArchivoFijo::Error& e) {
        // Un archivo para los organismos que no se pudo armar: el mensaje es para el usuario.
        return ErrorErp(Negocio, e.Mensaje());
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
