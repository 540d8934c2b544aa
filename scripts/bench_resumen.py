#!/usr/bin/env python3
"""Las cifras de scripts/bench.sh que espera un usuario, una por línea, junto a su referencia y su meta.

   bench_resumen.py <carpeta>   (los .json de Google Benchmark que dejó bench.sh en esa carpeta)

Cada línea: lo medido (p50), la referencia medida en el mismo proceso, la razón y la meta; "cumple"
o "NO CUMPLE" cuando la meta es una razón o un tope.
"""
import json
import os
import sys


def leer(carpeta, nombre):
    archivo = os.path.join(carpeta, nombre + ".json")
    if not os.path.exists(archivo):
        return []
    with open(archivo, encoding="utf-8") as f:
        return [b for b in json.load(f).get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"]


def argumentos(b):
    # "Balance/0/1/iterations:10/manual_time" -> [0, 1]
    r = []
    for parte in b["name"].split("/")[1:]:
        if parte.lstrip("-").isdigit():
            r.append(int(parte))
    return r


def buscar(bs, *args):
    for b in bs:
        if argumentos(b)[: len(args)] == list(args):
            return b
    return None


def ms(v):
    return f"{v:,.1f}".replace(",", "_").replace(".", ",").replace("_", ".") + " ms"


def miles(n):
    return f"{n:,}".replace(",", ".")


def veces(v):
    return f"{v:.2f}".replace(".", ",") + " ×"


def linea(texto, valor, referencia=None, nombre_ref="", meta_razon=None, tope=None, meta_texto=None):
    partes = [f"{texto}: {ms(valor)}"]
    cumple = None
    if referencia:
        razon = valor / referencia if referencia > 0 else float("inf")
        partes.append(f"referencia {nombre_ref} {ms(referencia)}, {veces(razon)}")
        if meta_razon is not None:
            partes.append(f"meta ≤ {veces(meta_razon)}")
            cumple = razon <= meta_razon
    if tope is not None:
        partes.append(f"meta ≤ {ms(tope)}")
        cumple = valor <= tope if cumple is None else (cumple and valor <= tope)
    if meta_texto:
        partes.append(meta_texto)
    if cumple is not None:
        partes.append("cumple" if cumple else "NO CUMPLE")
    print("; ".join(partes))


MOTORES = {0: "SQLite", 1: "PostgreSQL"}
# Los tamaños del diario (y de la cuenta corriente) de scripts/bench.sh y el sufijo de sus resultados.
TAMANOS = ((1000000, ""), (10000000, "_10000000"))


def renglones(n):
    return f"{miles(n)} de renglones"


def main():
    carpeta = sys.argv[1]
    print("== lo que espera el usuario: cada cifra (p50) junto a su referencia y su meta")
    for n, sufijo in TAMANOS:
        bal = leer(carpeta, "balance" + sufijo)
        for motor, nombre in MOTORES.items():
            # En pesos, la referencia: el GROUP BY pelado de las mismas sumas que muestra el balance (debe y
            # haber del mes y saldo acumulado); al lado, la razón contra el saldo solo (SUM(Debe - Haber)).
            mismas, saldo, dolares = buscar(bal, motor, 3), buscar(bal, motor, 0), buscar(bal, motor, 4)
            b = buscar(bal, motor, 1)
            if b and mismas:
                extra = f"contra el saldo solo {ms(saldo['p50_ms'])}, {veces(b['p50_ms'] / saldo['p50_ms'])}" if saldo else None
                linea(f"balance de sumas y saldos en pesos, {nombre}, {renglones(n)}", b["p50_ms"], mismas["p50_ms"],
                      "(GROUP BY pelado de las mismas sumas)", 1.2, meta_texto=extra)
            # En dólares, en PostgreSQL la referencia es el SQL pelado de las mismas filas en dólares (cada
            # renglón por la inversa de la cotización de su día, por cuenta y código), con la razón contra
            # las sumas en pesos al lado y sin meta; en SQLite, las sumas en pesos con su meta de 1,5 y la
            # razón contra el SQL pelado en dólares al lado.
            b = buscar(bal, motor, 2)
            texto = f"balance de sumas y saldos en dólares, {nombre}, {renglones(n)}"
            if b and motor == 1 and dolares:
                extra = f"contra las sumas en pesos {ms(mismas['p50_ms'])}, {veces(b['p50_ms'] / mismas['p50_ms'])}, sin meta" if mismas else None
                linea(texto, b["p50_ms"], dolares["p50_ms"], "(SQL pelado de las mismas filas en dólares)", 1.2, meta_texto=extra)
            elif b and mismas:
                extra = (f"contra el SQL pelado de las mismas filas en dólares {ms(dolares['p50_ms'])}, {veces(b['p50_ms'] / dolares['p50_ms'])}"
                         if dolares else None)
                linea(texto, b["p50_ms"], mismas["p50_ms"], "(GROUP BY pelado de las mismas sumas)", 1.5, meta_texto=extra)
    est = leer(carpeta, "estadisticas")
    for motor, nombre in MOTORES.items():
        # Metas: 1,3 veces el SQL pelado que da las mismas filas y, en SQLite, un tope de 3 s; al lado, la
        # lectura pelada de los mismos renglones (lo mínimo que cuesta traerlos).
        b, pelada, mismas = buscar(est, motor, 0), buscar(est, motor, 1), buscar(est, motor, 2)
        if b and mismas:
            extra = f"contra la lectura pelada de los mismos renglones {ms(pelada['p50_ms'])}, {veces(b['p50_ms'] / pelada['p50_ms'])}" if pelada else None
            linea(f"estadística de ventas de un año, {nombre}, 1.000.000 de renglones", b["p50_ms"], mismas["p50_ms"],
                  "(SQL pelado de las mismas filas)", 1.3, tope=3000.0 if motor == 0 else None, meta_texto=extra)
    for motor, nombre in MOTORES.items():
        dec = leer(carpeta, "declaraciones")
        # La referencia: el GROUP BY pelado de las mismas sumas que declara el C14 (entradas de
        # productores y salidas a terceros); al lado, la razón contra la suma de todas las cartas.
        mismas, pelada = buscar(dec, motor, 3), buscar(dec, motor, 0)
        for caso, texto in ((1, "C14"), (2, "C15")):
            b = buscar(dec, motor, caso)
            if b and mismas:
                extra = f"contra la suma de todas las cartas {ms(pelada['p50_ms'])}, {veces(b['p50_ms'] / pelada['p50_ms'])}" if pelada else None
                linea(f"declaración {texto} del mes, {nombre}, 1.000.000 de cartas", b["p50_ms"], mismas["p50_ms"],
                      "(GROUP BY pelado de las mismas sumas)", 2.0, meta_texto=extra)
                linea(f"declaración {texto} del mes, {nombre}, la más lenta de {int(b['iterations'])}", b["max_ms"], b["p50_ms"],
                      "(su mediana)", 2.0)
    for n, sufijo in TAMANOS:
        caja = leer(carpeta, "caja" + sufijo)
        for motor, nombre in MOTORES.items():
            vacio = lleno = None
            for b in caja:
                a = argumentos(b)
                if a and a[0] == motor:
                    if a[1] == 0:
                        vacio = b
                    else:
                        lleno = b
            if vacio and lleno:
                durable = " (fsync y confirmación sincrónica)" if motor == 1 else ""
                paginas = (f"páginas escritas {vacio['paginas']:.0f} y {lleno['paginas']:.0f}".replace(".", ",")
                           if "paginas" in vacio and "paginas" in lleno else None)
                linea(f"comprobante de caja de 50 renglones, {nombre}{durable}, diario de {renglones(argumentos(lleno)[1])}",
                      lleno["p50_ms"], vacio["p50_ms"], "(diario vacío)", 1.2, meta_texto=paginas)
    for n, sufijo in TAMANOS:
        arr = leer(carpeta, "arranque" + sufijo)
        calientes = {argumentos(b)[0]: b for b in arr if b["name"].startswith("ArranqueDespuesDeLaPresentacion")}
        for b in arr:
            if not b["name"].startswith("ArranqueProcesoEntero"):
                continue
            mas = argumentos(b)[0]
            # El diario vacío ya va con el tamaño de siempre.
            if mas == 0 and sufijo:
                continue
            caliente = calientes.get(mas)
            diario = f"{miles(mas)} renglones más"
            if caliente:
                linea(f"arranque en un proceso caliente, después de la presentación, diario con {diario}", caliente["p50_ms"], tope=300.0)
            for orden, texto in (("primero", "primer"), ("segundo", "segundo")):
                linea(f"arranque como proceso entero, {texto} inicio, sin la presentación, diario con {diario}", b[f"{orden}_ms"],
                      caliente["p50_ms"] if caliente else None, "(proceso caliente, después de la presentación)",
                      meta_texto=f"después de la presentación {ms(b[f'{orden}_despues_ms'])}, meta ≤ {ms(300.0)} "
                      + ("cumple" if b[f"{orden}_despues_ms"] <= 300.0 else "NO CUMPLE"))
    for n, sufijo in TAMANOS:
        for parte in ("100000", "400000"):
            cc = leer(carpeta, f"ctacte_{parte}{sufijo}")
            for motor, nombre in MOTORES.items():
                for nuevo, caliente, texto in ((7, 4, "tres años"), (8, 6, "el último mes")):
                    b, c = buscar(cc, motor, nuevo), buscar(cc, motor, caliente)
                    if b and c:
                        linea(f"primer Consultar del resumen de cuenta corriente en una ventana recién abierta, {texto}, {nombre}, "
                              f"{miles(n)} filas, {miles(int(parte))} de la parte", b["p50_ms"], c["p50_ms"], "(la ventana ya consultada)",
                              meta_texto="meta: sin meta fijada")
    precios = leer(carpeta, "precios_proveedor")
    for motor, nombre in MOTORES.items():
        # La referencia: las mismas celdas del libro, los artículos leídos una vez y las mismas sentencias.
        ref, carga = buscar(precios, motor, 0), buscar(precios, motor, 1)
        if ref and carga:
            linea(f"carga Precios de la ventana de herramientas, {nombre}, 100.000 filas de las que 1.000 son del catálogo",
                  carga["p50_ms"], ref["p50_ms"], "(el mismo libro leído y las mismas sentencias, peladas)", 3.0)


if __name__ == "__main__":
    main()
