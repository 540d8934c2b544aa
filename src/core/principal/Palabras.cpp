#include "core/principal/Palabras.h"
#include "core/base/EntradaEntera.h"
#include "core/base/ErrorErp.h"
#include <limits>
#include "core/ayudas/Progreso.h"
#include "core/base/Dialogos.h"
#include "core/base/Entorno.h"
#include "core/base/Formato.h"
#include "core/base/Registro.h"
#include "core/sesion/basUsuarios.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace Palabras {
namespace {

RegistroNombres<Palabra>& Registradas() {
    static RegistroNombres<Palabra> r;
    return r;
}

// Los comandos fijos de la caja van antes que las palabras: una palabra con su nombre no correría nunca.
bool NombreValido(const QString& nombre) {
    static const QRegularExpression valido(QStringLiteral("^[A-Z0-9_]+$"));
    return valido.match(nombre).hasMatch() && nombre != QLatin1String("AFIP") && !nombre.startsWith(QLatin1String("SQL_"));
}

void Agregar(Palabra p) {
    p.nombre = p.nombre.trimmed().toUpper();
    if (!NombreValido(p.nombre))
        qFatal("Palabra de la caja de comandos con un nombre inválido: \"%s\"", qPrintable(p.nombre));
    if (Registradas().Existe(p.nombre))
        qFatal("Palabra de la caja de comandos registrada dos veces: \"%s\"", qPrintable(p.nombre));
    if (p.item.trimmed().isEmpty())
        qFatal("La palabra \"%s\" no dice qué ítem del menú la gobierna", qPrintable(p.nombre));
    const QString nombre = p.nombre;
    Registradas().Registrar(nombre, std::move(p));
}

Argumento Nuevo(Tipo t, const QString& pregunta, const QString& filtro = QString()) {
    Argumento a;
    a.tipo = t;
    a.pregunta = pregunta;
    a.filtro = filtro;
    if ((t == Tipo::Entero || t == Tipo::Numero || t == Tipo::Texto) && OfreceCero(pregunta)) a.propuesta = QStringLiteral("0");
    return a;
}

// Pide un argumento. Devuelve false si se canceló o la respuesta no sirve (ya avisado).
bool Pedir(const Palabra& p, const Argumento& a, QVariant& valor) {
    switch (a.tipo) {
    case Tipo::SiNo: {
        const int r = Dialogos::Mensaje(a.pregunta, Dialogos::SiNoCancelar | Dialogos::Pregunta, p.nombre);
        if (r != Dialogos::RespSi && r != Dialogos::RespNo) return false;
        valor = r == Dialogos::RespSi;
        return true;
    }
    case Tipo::Archivo:
    case Tipo::ArchivoNuevo: {
        const bool nuevo = a.tipo == Tipo::ArchivoNuevo;
        const QString ruta = Dialogos::Archivo(a.pregunta, QString(), a.filtro, nuevo);
        if (ruta.trimmed().isEmpty()) return false;
        if (!nuevo && !QFileInfo(ruta).isFile()) {
            Dialogos::Mensaje(QStringLiteral("No existe el archivo ") + ruta, Dialogos::Critico);
            return false;
        }
        valor = ruta;
        return true;
    }
    default:
        break;
    }
    if (a.tipo == Tipo::Fecha) {
        // Una fecha que no lo es se avisa y se vuelve a pedir (proponiendo otra vez la de hoy) hasta
        // que llega una buena o se cancela.
        for (;;) {
            const Dialogos::ResultadoEntrada r = Dialogos::Entrada(a.pregunta, p.nombre, Formato::Fecha(Entorno::Ahora().date()));
            if (!r.aceptado) return false;
            bool ok = false;
            const QDate d = Formato::LeerFecha(r.texto.trimmed(), &ok);
            if (ok && d.isValid()) {
                valor = d;
                return true;
            }
            Dialogos::Mensaje(QStringLiteral("Fecha inválida"), Dialogos::Critico);
        }
    }
    // Un número que no lo es se avisa y se vuelve a pedir (con lo que el cuadro proponía) hasta que
    // llega uno bueno o se cancela: una respuesta mala no deja la palabra sin correr.
    for (;;) {
        const Dialogos::ResultadoEntrada r = Dialogos::Entrada(a.pregunta, p.nombre, a.propuesta);
        if (!r.aceptado) return false;
        // En blanco vale lo que el cuadro propone (el 0 que la pregunta ofrece), si propone algo.
        const QString texto = r.texto.trimmed().isEmpty() ? a.propuesta : r.texto.trimmed();
        if (a.tipo != Tipo::Numero && a.tipo != Tipo::Entero) {
            valor = texto;
            return true;
        }
        bool ok = false;
        const Importe n = texto.isEmpty() ? Importe() : Formato::LeerNumero(texto, &ok);
        const bool entero = n.Diezmilesimos() % Importe::Escala == 0;
        if (ok && a.tipo == Tipo::Numero) {
            valor = QVariant::fromValue(n);
            return true;
        }
        if (ok && entero) {
            // Un número entero llega entero y dentro de los límites del campo que lo recibe.
            const qint64 e = n.Diezmilesimos() / Importe::Escala;
            if (e >= a.minimo && e <= a.maximo) {
                valor = QVariant(e);
                return true;
            }
            Dialogos::Mensaje(QStringLiteral("%1: el número \"%2\" %3").arg(a.pregunta, texto, Dialogos::FueraDeLimites(a.minimo, a.maximo)),
                              Dialogos::Critico);
            continue;
        }
        Dialogos::Mensaje(QStringLiteral("Debe ingresar un valor numerico"), Dialogos::Critico);
    }
}

} // namespace

bool OfreceCero(const QString& pregunta) {
    // Un 0 suelto (no la cifra final ni la primera de otro número: "01/01/1900 = todos", "10 = diez")
    // que dice qué es: "0 = lo que sea"; o que se da por todos o por ninguno con cualquier escritura
    // ("(0, todos)", "0 todas", "0: ninguno", "todos = 0", "(todas, 0)"). Un 0 que es un valor entre
    // otros sin decir que es todos ("+ positivo, 0 cero") no se propone.
    static const QRegularExpression igual(QStringLiteral("(^|[^0-9.,/])0 = "));
    static const QRegularExpression cero(
        QStringLiteral("(^|[^0-9.,/])0\\s*(=|:|,|-|\\x{2013}|para|es)?\\s*(todos|todas|todo|ninguno|ninguna|cualquiera)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression alReves(
        QStringLiteral("\\b(todos|todas|todo|ninguno|ninguna|cualquiera)\\s*(=|:|,|-|\\x{2013}|es)?\\s*0($|[^0-9.,/])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return igual.match(pregunta).hasMatch() || cero.match(pregunta).hasMatch() || alReves.match(pregunta).hasMatch();
}

Argumento Fecha(const QString& pregunta) { return Nuevo(Tipo::Fecha, pregunta); }
Argumento Numero(const QString& pregunta) { return Nuevo(Tipo::Numero, pregunta); }
Argumento Entero(const QString& pregunta) { return Nuevo(Tipo::Entero, pregunta); }
Argumento Entero(const QString& pregunta, qint64 minimo, qint64 maximo) {
    Argumento a = Nuevo(Tipo::Entero, pregunta);
    a.minimo = minimo;
    a.maximo = maximo;
    return a;
}
Argumento Entero16(const QString& pregunta) {
    return Entero(pregunta, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
}
Argumento Entero32(const QString& pregunta) {
    return Entero(pregunta, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}
Argumento PuntoDeVenta(const QString& pregunta) { return Entero(pregunta, OfreceCero(pregunta) ? 0 : 1, PuntoVentaMaximo); }
Argumento NumeroComprobante(const QString& pregunta) { return Entero(pregunta, OfreceCero(pregunta) ? 0 : 1, NumeroComprobanteMaximo); }
Argumento Texto(const QString& pregunta) { return Nuevo(Tipo::Texto, pregunta); }
Argumento SiNo(const QString& pregunta) { return Nuevo(Tipo::SiNo, pregunta); }
Argumento Archivo(const QString& pregunta, const QString& filtro) { return Nuevo(Tipo::Archivo, pregunta, filtro); }
Argumento ArchivoNuevo(const QString& pregunta, const QString& filtro) { return Nuevo(Tipo::ArchivoNuevo, pregunta, filtro); }

int ComoInt(qint64 n, const QString& sujeto) {
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw ErrorErp::Negocio(QStringLiteral("%1 \"%2\" %3")
                                    .arg(sujeto)
                                    .arg(n)
                                    .arg(Dialogos::FueraDeLimites(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    return int(n);
}

qint16 Respuestas::Entero16(int i) const {
    const qint64 n = Entero(i);
    if (n < std::numeric_limits<qint16>::min() || n > std::numeric_limits<qint16>::max())
        throw ErrorErp::Negocio(QStringLiteral("El número \"%1\" %2")
                                    .arg(n)
                                    .arg(Dialogos::FueraDeLimites(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max())));
    return qint16(n);
}

int Respuestas::EnteroInt(int i) const {
    const qint64 n = Entero(i);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw ErrorErp::Negocio(QStringLiteral("El número \"%1\" %2")
                                    .arg(n)
                                    .arg(Dialogos::FueraDeLimites(std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    return int(n);
}

QStringList Palabra::ListaPreguntas() const {
    QStringList l;
    for (const Argumento& a : argumentos) l << a.pregunta;
    return l + preguntasDelMiembro;
}

QString Palabra::Preguntas() const { return ListaPreguntas().join(QStringLiteral(", ")); }

namespace {
// Si el texto mostrado es esa pregunta: sin la condición "(si …)" del final, cada parte fija entre
// los "…" aparece en orden y la última cierra el texto (delante puede ir por qué se repite).
bool EsLaPregunta(QString pregunta, const QString& mostrado) {
    const qsizetype condicion = pregunta.lastIndexOf(QStringLiteral(" (si "));
    if (condicion > 0 && pregunta.endsWith(QLatin1Char(')'))) pregunta.truncate(condicion);
    if (pregunta.isEmpty()) return false;
    const QStringList partes = pregunta.split(QChar(0x2026));
    qsizetype desde = 0;
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
        const qsizetype en = mostrado.indexOf(partes[i], desde);
        if (en < 0) return false;
        desde = en + partes[i].size();
    }
    return mostrado.endsWith(partes.last()) && mostrado.size() - partes.last().size() >= desde;
}
} // namespace

bool Palabra::Lista(const QString& mostrado) const {
    const QStringList lista = ListaPreguntas();
    return std::any_of(lista.begin(), lista.end(), [&](const QString& l) { return EsLaPregunta(l, mostrado); });
}

void Registrar(const QString& palabra, const QString& item, QList<Argumento> argumentos, Miembro miembro, QStringList preguntasDelMiembro) {
    Palabra p;
    p.nombre = palabra;
    p.item = item.trimmed();
    p.argumentos = std::move(argumentos);
    p.preguntasDelMiembro = std::move(preguntasDelMiembro);
    p.correr = [m = std::move(miembro)](const Respuestas& r, Progreso*) { m(r); };
    Agregar(std::move(p));
}

void RegistrarLarga(const QString& palabra, const QString& item, QList<Argumento> argumentos, MiembroLargo miembro,
                    QStringList preguntasDelMiembro) {
    Palabra p;
    p.nombre = palabra;
    p.item = item.trimmed();
    p.argumentos = std::move(argumentos);
    p.preguntasDelMiembro = std::move(preguntasDelMiembro);
    p.larga = true;
    p.correr = [m = std::move(miembro)](const Respuestas& r, Progreso* progreso) { m(r, *progreso); };
    Agregar(std::move(p));
}

void Quitar(const QString& palabra) { Registradas().Quitar(palabra.trimmed()); }

const Palabra* Buscar(const QString& texto) {
    const QString nombre = texto.trimmed().toUpper();
    return nombre.isEmpty() ? nullptr : Registradas().Buscar(nombre);
}

QList<const Palabra*> Todas() {
    QList<const Palabra*> r;
    for (const QString& n : Registradas().Nombres()) r << Registradas().Buscar(n);
    return r;   // el registro ya las da por nombre
}

QList<const Palabra*> DelUsuario() {
    QList<const Palabra*> r;
    for (const Palabra* p : Todas())
        if (basUsuarios::AccesoMenu(p->item)) r << p;
    return r;
}

QString MensajeSinDerecho(const QString& palabra) {
    const Palabra* p = Buscar(palabra);
    const QString nombre = p ? p->nombre : palabra.trimmed().toUpper();
    return basUsuarios::MensajeSinDerecho(QStringLiteral("ejecutar \"%1\"").arg(nombre), p ? p->item : QString());
}

bool Correr(const QString& texto) {
    const Palabra* encontrada = Buscar(texto);
    if (!encontrada) return false;
    // Una copia: el miembro puede abrir ventanas y volver al bucle de eventos mientras corre.
    const Palabra p = *encontrada;
    // El derecho del usuario que ingresó ahora (la caja pudo abrirla otro): el ítem de la palabra y
    // poder modificar en él. Sin ningún ingreso no corre ninguna.
    if (!basUsuarios::AccesoMenu(p.item) || !basUsuarios::PuedeActuar(p.item)) {
        basUsuarios::MostrarMensaje(MensajeSinDerecho(p.nombre), Dialogos::Critico);
        return true;
    }
    QVariantList valores;
    for (const Argumento& a : p.argumentos) {
        QVariant v;
        if (!Pedir(p, a, v)) return true;
        valores << v;
    }
    const Respuestas r(std::move(valores));
    if (p.larga) Progreso::Correr(p.nombre, [&](Progreso& progreso) { p.correr(r, &progreso); });
    else p.correr(r, nullptr);
    return true;
}

} // namespace Palabras
