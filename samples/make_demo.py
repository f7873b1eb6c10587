#!/usr/bin/env python3
"""Builds the demo databases and their aliases in the Windows directory.

demo.db (alias DEMO): customers, products (with pictures), orders and their
items, a few hundred rows, the same on every run. With --large also
demo-large.db (alias DEMOLARGE), whose items table holds a million rows for
benchmarks. An alias that already exists is left as it is. With
--postgres-sql it writes the same data as SQL for a PostgreSQL server to
standard output instead, the tables made as a user of that server makes them.
"""

import argparse
import os
import random
import re
import sqlite3
import struct
import sys
from pathlib import Path


def windows_dir():
    if os.environ.get("VARTO_WINDIR"):
        return Path(os.environ["VARTO_WINDIR"])
    if os.environ.get("XDG_CONFIG_HOME"):
        return Path(os.environ["XDG_CONFIG_HOME"]) / "varto"
    return Path.home() / ".config" / "varto"


SCHEMA = """
CREATE TABLE customers (
  CustNo INTEGER PRIMARY KEY,
  Company VARCHAR(40) NOT NULL,
  City VARCHAR(30),
  Country VARCHAR(20),
  Since DATE,
  Active BOOLEAN,
  Credit CURRENCY
);
CREATE INDEX customers_company ON customers (Company);
CREATE INDEX customers_place ON customers (Country, City);
CREATE TABLE products (
  ProdNo INTEGER PRIMARY KEY,
  Name VARCHAR(40) NOT NULL,
  Price CURRENCY,
  Weight FLOAT,
  Stock SMALLINT,
  Picture GRAPHIC,
  Notes MEMO
);
CREATE UNIQUE INDEX products_name ON products (Name);
CREATE TABLE orders (
  OrderNo INTEGER PRIMARY KEY,
  CustNo INTEGER NOT NULL,
  SaleDate DATE,
  ShipDate DATETIME,
  Total CURRENCY,
  Paid BOOLEAN
);
CREATE INDEX orders_cust ON orders (CustNo);
CREATE INDEX orders_date ON orders (SaleDate);
CREATE TABLE items (
  ItemNo INTEGER PRIMARY KEY,
  OrderNo INTEGER NOT NULL,
  ProdNo INTEGER NOT NULL,
  Qty INTEGER,
  Discount FLOAT
);
CREATE INDEX items_order ON items (OrderNo);
"""

COMPANIES = [
    "Atlantic Divers", "Blue Lagoon", "Café Lumière", "Coral Reef Supply", "Deep Sea Ltd",
    "Eagle Outfitters", "Fjord Marine", "Gulf Stream Co", "Harbour Lights", "Island Finders",
    "Jade Bay", "Kelp Garden", "Lagoon Tours", "Marina Pérez", "Neptune's Den",
    "Ocean Paradise", "Pacific Trade", "Quay Side", "Reef Riders", "Sail Away",
    "Tidal Wave", "Undersea World", "Vortex Diving", "Whale Watch", "Xtreme Depths",
]
CITIES = [("Kapaa", "US"), ("Bergen", "NO"), ("Lyon", "FR"), ("Freeport", "BS"),
          ("Sevilla", "ES"), ("Cairns", "AU"), ("Malmö", "SE"), ("Bristol", "GB")]
PRODUCTS = [
    "Anchor", "Buoy", "Compass", "Dive Mask", "Fins", "Gloves", "Harpoon", "Knife",
    "Lantern", "Map Case", "Net", "Oar", "Paddle", "Rope", "Snorkel", "Tank",
    "Vest", "Watch", "Wetsuit", "Whistle",
]


def bitmap(width, height, colour):
    """An uncompressed 24-bit BMP of one colour with a darker diagonal."""
    row = (width * 3 + 3) & ~3
    pixels = bytearray()
    for y in range(height):
        line = bytearray()
        for x in range(width):
            r, g, b = colour if x != y else tuple(c // 2 for c in colour)
            line += bytes((b, g, r))
        pixels += line + bytes(row - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + bytes(pixels)


def iso_date(rng, first_year=2020, years=4):
    return "%04d-%02d-%02d" % (first_year + rng.randrange(years), rng.randint(1, 12),
                               rng.randint(1, 28))


def fill(con, rng, customers, orders, items_per_order):
    cur = con.cursor()
    for n in range(1, customers + 1):
        city, country = CITIES[(n * 7) % len(CITIES)]
        name = COMPANIES[(n - 1) % len(COMPANIES)]
        if n > len(COMPANIES):
            name += " %d" % ((n - 1) // len(COMPANIES) + 1)
        cur.execute("INSERT INTO customers VALUES (?,?,?,?,?,?,?)",
                    (1000 + n, name, city, country, iso_date(rng, 2015, 8), n % 3 != 0,
                     round(rng.uniform(500, 20000), 2)))
    for n, name in enumerate(PRODUCTS, 1):
        colour = ((n * 53) % 256, (n * 97) % 256, (n * 151) % 256)
        cur.execute("INSERT INTO products VALUES (?,?,?,?,?,?,?)",
                    (n, name, round(rng.uniform(5, 500), 2), round(rng.uniform(0.1, 20), 3),
                     rng.randint(0, 300), bitmap(16, 16, colour),
                     "%s.\r\nSold by the piece." % name))
    item = 0
    batch = []
    for o in range(1, orders + 1):
        cust = 1000 + rng.randint(1, customers)
        sale = iso_date(rng)
        ship = "%s %02d:%02d:00" % (sale, rng.randint(8, 17), rng.randrange(60))
        cur.execute("INSERT INTO orders VALUES (?,?,?,?,?,?)",
                    (o, cust, sale, ship, 0.0, o % 4 != 0))
        for _ in range(items_per_order(rng)):
            item += 1
            batch.append((item, o, rng.randint(1, len(PRODUCTS)), rng.randint(1, 20),
                          rng.choice((0.0, 0.0, 0.05, 0.1))))
            if len(batch) >= 10000:
                cur.executemany("INSERT INTO items VALUES (?,?,?,?,?)", batch)
                batch.clear()
    cur.executemany("INSERT INTO items VALUES (?,?,?,?,?)", batch)
    cur.execute("""UPDATE orders SET Total = (SELECT ROUND(COALESCE(SUM(i.Qty * p.Price *
                   (1 - i.Discount)), 0), 2) FROM items i JOIN products p ON p.ProdNo = i.ProdNo
                   WHERE i.OrderNo = orders.OrderNo)""")
    con.commit()


def build(path, customers, orders, items_per_order):
    tmp = path.with_suffix(".tmp")
    if tmp.exists():
        tmp.unlink()
    con = sqlite3.connect(tmp)
    try:
        con.executescript(SCHEMA)
        fill(con, random.Random(1995), customers, orders, items_per_order)
    finally:
        con.close()
    os.replace(tmp, path)


# The demo's declared types in PostgreSQL's words; a graphic field is a domain
# over bytea, so that the catalogue still tells a picture from other bytes.
PG_TYPES = {"CURRENCY": "MONEY", "FLOAT": "DOUBLE PRECISION", "GRAPHIC": "GRAPHIC",
            "MEMO": "TEXT", "DATETIME": "TIMESTAMP"}


def pg_literal(value, declared):
    if value is None:
        return "NULL"
    if declared == "BOOLEAN":
        return "TRUE" if value else "FALSE"
    if isinstance(value, bytes):
        return "'\\x%s'" % value.hex()
    if isinstance(value, (int, float)):
        return repr(value)
    return "'%s'" % str(value).replace("'", "''")


def postgres_sql(out):
    """The demo database as SQL statements for psql."""
    con = sqlite3.connect(":memory:")
    con.executescript(SCHEMA)
    fill(con, random.Random(1995), 60, 250, lambda rng: rng.randint(1, 4))
    out.write("SET client_encoding = 'UTF8';\nSET lc_monetary = 'C';\n")
    out.write("CREATE DOMAIN GRAPHIC AS BYTEA;\n")
    schema = re.sub(r"\b(%s)\b" % "|".join(PG_TYPES), lambda m: PG_TYPES[m.group(1)], SCHEMA)
    out.write(schema)
    tables = [r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
    for table in tables:
        columns = con.execute("PRAGMA table_info(%s)" % table).fetchall()
        declared = [c[2].upper() for c in columns]
        for row in con.execute("SELECT * FROM %s ORDER BY 1" % table):
            out.write("INSERT INTO %s VALUES (%s);\n" % (
                table, ", ".join(pg_literal(v, d) for v, d in zip(row, declared))))
    con.close()


def add_alias(windir, name, file_name):
    """Appends [name] to aliases.ini unless a section of that name exists."""
    ini = windir / "aliases.ini"
    text = ini.read_text(encoding="cp1252") if ini.exists() else ""
    for line in text.splitlines():
        if line.strip().upper() == "[%s]" % name.upper():
            return
    if text and not text.endswith("\n"):
        text += "\n"
    text += "[%s]\nDriver=SQLITE\nPath=%s\n" % (name, file_name)
    ini.write_text(text, encoding="cp1252")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--windir", type=Path, help="where the databases and aliases.ini go")
    ap.add_argument("--large", action="store_true", help="also build demo-large.db")
    ap.add_argument("--force", action="store_true", help="build again even when present")
    ap.add_argument("--postgres-sql", action="store_true",
                    help="write the demo data as SQL for PostgreSQL to standard output")
    args = ap.parse_args()
    if args.postgres_sql:
        postgres_sql(sys.stdout)
        return 0
    windir = args.windir or windows_dir()
    windir.mkdir(parents=True, exist_ok=True)

    demo = windir / "demo.db"
    if args.force or not demo.exists():
        build(demo, 60, 250, lambda rng: rng.randint(1, 4))
    add_alias(windir, "DEMO", "demo.db")
    if args.large:
        large = windir / "demo-large.db"
        if args.force or not large.exists():
            build(large, 500, 250000, lambda rng: 4)
        add_alias(windir, "DEMOLARGE", "demo-large.db")
    return 0


if __name__ == "__main__":
    sys.exit(main())
