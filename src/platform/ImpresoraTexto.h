#pragma once
// Un documento de renglones de texto en letra de paso fijo para la impresora predeterminada del
// equipo (los tickets de 40 columnas). Dos tamaños: la letra normal (8 caracteres por pulgada) y
// la chica (16). Las pruebas instalan una impresora que anota los renglones.
//
//   QString error;
//   auto hoja = ImpresoraTexto::Predeterminada(QStringLiteral("Ticket"), &error);
//   if (!hoja) ... error ...;
//   hoja->Renglon(QStringLiteral("TOTAL       12.50"), ImpresoraTexto::Letra::Normal);
//   hoja->Terminar();
#include <QString>
#include <functional>
#include <memory>

class ImpresoraTexto {
public:
    enum class Letra { Normal, Chica };
    virtual ~ImpresoraTexto() = default;
    virtual void Renglon(const QString& texto, Letra letra) = 0;
    /// Cierra el documento y lo manda a la impresora.
    virtual void Terminar() = 0;

    /// La impresora predeterminada (o la instalada por las pruebas); nullptr con la descripción
    /// en `error` si no hay ninguna o no se pudo empezar el documento.
    static std::unique_ptr<ImpresoraTexto> Predeterminada(const QString& documento, QString* error);
    using Fabrica = std::function<std::unique_ptr<ImpresoraTexto>(const QString& documento)>;
    /// Reemplaza la impresora predeterminada (vacía = la del equipo).
    static void Instalar(Fabrica fabrica);
};
