"""Prints the first sheet of a workbook as JSON: one list per row, one [type, value] per cell.

Types: "s" text, "n" number, "d" date or time (ISO text), "b" boolean, "e" empty.
"""
import datetime
import json
import sys

import openpyxl


def cell(value):
    if value is None:
        return ["e", None]
    if isinstance(value, bool):
        return ["b", value]
    if isinstance(value, (int, float)):
        return ["n", value]
    if isinstance(value, (datetime.datetime, datetime.date, datetime.time)):
        return ["d", value.isoformat()]
    return ["s", str(value)]


book = openpyxl.load_workbook(sys.argv[1], read_only=True)
sheet = book.worksheets[0]
rows = [[cell(v) for v in row] for row in sheet.iter_rows(values_only=True)]
json.dump({"sheet": sheet.title, "rows": rows}, sys.stdout, ensure_ascii=False)
