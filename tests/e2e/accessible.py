"""Walking the accessibility tree of a program, shared by the AT-SPI tests."""


def nodes(node):
    """The node and everything below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)
