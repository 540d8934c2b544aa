#pragma once
// Las reglas del código de cuenta del plan, sin ventanas ni base: los diseños de código (segmentos
// de dígitos de ancho fijo), los niveles y sus nombres, la cuenta hermana que propone "&Agregar",
// la sangría de la impresión y la lista de cuentas de la zona de una parte.
//
// El código es una tira de segmentos de dígitos de ancho fijo desde la izquierda; un segmento de
// ceros es un nivel que la cuenta no tiene. El padre de una cuenta es la cuenta cuyo código es el
// propio con el segmento más profundo que no es cero, y todos los siguientes, en ceros.
//
//   diseño          segmentos       largo  niveles (Tip_Cta)                                  imputable
//   estándar        2-2-2-2          8     TITULO 1, CAPITULO 2, RUBRO 3, CUENTA 4              4
//   fábrica         2-2-3-2          9     los del estándar (InstAsientosFabrica)               4
//   subrubros       2-2-2-2-2       10     TITULO 1, CAPITULO 2, RUBRO 3, SubRubro 5, Cuenta 4  4
//   seis niveles    2-2-2-2-2-2     12     TITULO 1, CAPITULO 2, SubCapitulo 3, Rubro 4,        6
//                                          SubRubro 5, Cuenta 6 (InstPlanSeisNiveles)
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace basPlanCuentas {

enum class Diseno { Estandar, Fabrica, Subrubros, SeisNiveles };

/// El diseño de la instalación: InstPlanSeisNiveles, si no InstPlanSubrubros, si no
/// InstAsientosFabrica, si no el estándar.
Diseno DisenoVigente();

/// Un segmento del código: la caja de la ventana que lo muestra (índice de TxtData), desde qué
/// carácter (desde 0) y cuántos.
struct Segmento {
    int caja;
    int desde;
    int largo;
};
const std::vector<Segmento>& Segmentos(Diseno d);
int LargoCodigo(Diseno d);

/// El código partido en sus segmentos (un código corto deja vacíos los que no alcanza).
QStringList Partir(Diseno d, const QString& codigo);
/// El código de las partes cuando cada una tiene exactamente su largo; vacío si alguna no.
QString Unir(Diseno d, const QStringList& partes);

/// Lo que "&Agregar" propone a partir de la cuenta que se veía: el segmento más profundo que no
/// es cero pasa a ceros y la cuenta así formada es el padre; si solo el primero no es cero, ese
/// pasa a ceros y no hay padre. Con partes incompletas (o todas en cero) no cambia nada.
struct Propuesta {
    QStringList partes;
    QString padre;   // vacío = ninguno
};
Propuesta ProponerHermana(Diseno d, const QStringList& partes);

/// La lista de niveles de la ventana: texto y número de nivel, en el orden en que se ofrecen.
struct Nivel {
    QString nombre;
    int numero;
};
const std::vector<Nivel>& NivelesVentana(Diseno d);
/// El nivel que se imputa (6 en el plan de seis niveles, 4 en los demás).
int NivelImputable(Diseno d);
/// "06" o "04": el nivel imputable como se guarda en Tip_Cta.
QString TipCtaImputable(Diseno d);

/// Nombre del nivel en la búsqueda general de cuentas; vacío para un nivel sin nombre.
QString NombreNivelBusqueda(Diseno d, int nivel);
/// Nombre del nivel en la impresión del plan (un nivel sin nombre propio es "SUBRUBRO").
QString NombreNivelImpresion(Diseno d, int nivel);
/// Lo que sigue al nombre de una cuenta en GetNombre: "-TITULO", "-CAPITULO", "-RUBRO",
/// "-CUENTA" para los niveles 1 a 4; nada para los demás.
QString SufijoNivel(int nivel);
/// El número de un nivel guardado ("04", "4", " 4") ; 0 si no es un número.
int NumeroNivel(const QString& tipCta);

/// Blancos delante del código en la impresión del plan, por los ceros del final del código.
int Sangria(Diseno d, const QString& codigo);

/// Las cuentas que se ofrecen para la zona de una parte (por su número de cuenta y el tipo de
/// comprobante): las tres fijas y las de la zona, en orden.
QList<qint64> CuentasZona(const QString& tipo, qint64 nroCta);

} // namespace basPlanCuentas
