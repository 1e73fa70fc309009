"""The facts the tests share, read from the text files beside this module."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def data(name):
    """The lines of NAME.txt, split into fields, without its comments."""
    with open(os.path.join(HERE, name + ".txt"), encoding="utf-8") as lines:
        return [line.split() for line in lines if line.strip() and not line.startswith("#")]
