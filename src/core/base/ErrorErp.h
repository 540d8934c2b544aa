#pragma once
// El error del programa: número, origen y texto, como viajan las fallas de capa en capa.
//
// Convenciones:
//  - Número 1: mensaje de negocio; la descripción es para el usuario y el origen es el Tag
//    del control a enfocar. Cruza todas las capas sin cambios.
//  - Cualquier otro número: quien lo atrapa y lo vuelve a lanzar agrega " | " y su propio
//    nombre calificado al origen (ErrorErp::Propagar o el macro ERP_RELANZAR).
#include <QString>
#include <QByteArray>
#include <cstdint>
#include <exception>

namespace Err {
// Números que otras partes del programa comparan (los del proveedor de datos original).
constexpr int32_t Negocio = 1;
constexpr int32_t ObjetoNoEstablecido = 91;          // "Object variable or With block variable not set"
constexpr int32_t ItemNoEncontrado = 3265;           // campo o elemento inexistente en la colección
constexpr int32_t Tiempo = int32_t(0x80040E31);      // el servidor no respondió a tiempo
constexpr int32_t Desborde = int32_t(0x80040E21);    // texto más largo que el campo / pasos múltiples
constexpr int32_t FallaGeneral = int32_t(0x80004005);// violación de clave única o restricción
constexpr int32_t Sintaxis = int32_t(0x80040E14);    // la consulta no se pudo ejecutar
constexpr int32_t RegistroModificado = int32_t(0x80040E38); // otro usuario cambió la fila
constexpr int32_t OperacionInvalida = 3219;
constexpr int32_t TransaccionAbortada = int32_t(0x8004D00E); // la transacción ya se deshizo
constexpr int32_t Cancelado = 18;                    // el usuario pulsó "Cancelar" en un proceso largo
// Fallas del motor de datos con su mensaje en castellano (el contexto de ayuda es 5000000 más el
// número, como en los mensajes de acceso a datos de basError::MensajeErrorADO).
constexpr int32_t ClaveDuplicada = 3022;     // ya existe una fila con esa clave única
constexpr int32_t IngresoRechazado = 3029;   // el servidor no aceptó el usuario o la clave
constexpr int32_t SinPermiso = 3033;         // sin permiso de escritura o de acceso (carpeta o base de solo lectura)
constexpr int32_t RutaInvalida = 3044;       // la carpeta o la base configurada no existe
constexpr int32_t ArchivoDanado = 3049;      // el archivo de la base está dañado o no es una base
}

class ErrorErp : public std::exception {
public:
    ErrorErp() = default;
    ErrorErp(int32_t numero, QString descripcion, QString origen = QString(), int32_t contextoAyuda = 0)
        : Number(numero), Description(std::move(descripcion)), Source(std::move(origen)),
          HelpContext(contextoAyuda) {}

    /// Error de negocio: el texto es para el usuario y `campo` es el Tag del control a enfocar.
    static ErrorErp Negocio(const QString& texto, const QString& campo = QString()) {
        return ErrorErp(Err::Negocio, texto, campo);
    }

    /// Agrega " | " + nombre al origen (salvo en los errores de negocio) y devuelve el error.
    ErrorErp& Propagar(const QString& nombre) {
        if (Number != Err::Negocio) Source += QStringLiteral(" | ") + nombre;
        return *this;
    }

    const char* what() const noexcept override {
        cache_ = Description.toUtf8();
        return cache_.constData();
    }

    int32_t Number = 0;
    QString Description;
    QString Source;
    int32_t HelpContext = 0;

private:
    mutable QByteArray cache_;
};

namespace Err {
/// Convierte la excepción en curso (dentro de un catch) en ErrorErp, le agrega el nombre al
/// origen y la vuelve a lanzar. Una std::exception ajena llega con el número de falla general.
[[noreturn]] void Relanzar(const QString& nombre);
/// La excepción en curso como ErrorErp, sin lanzar (para quien la reporta).
ErrorErp Actual();
}

/// catch que agrega el nombre calificado de la rutina al origen y relanza.
#define ERP_RELANZAR(nombre) catch (...) { Err::Relanzar(nombre); }
