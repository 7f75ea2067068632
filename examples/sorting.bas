' Sorting algorithms side by side: the same 600 pseudo-random numbers are
' sorted by bubble sort, insertion sort, Shell sort and quicksort, and
' TIMER measures each one. The clock ticks 18.2 times a second, so short
' runs show 0 or 55 ms; the count of comparisons tells the real story. (In
' the test machine the clock advances with the instructions executed, so the
' times are the same on every run.)
' On Windows TIMER counts milliseconds, so the Win32 build prints other
' times (sorting.w32.out).
' WIN32 OUT: sorting.w32.out
' TIMED
DECLARE SUB Fill
DECLARE SUB QuickSort(lo&, hi&)
DECLARE FUNCTION Sorted$
CONST Count = 600
DIM SHARED a(Count) AS LONG
DIM SHARED seed AS LONG
DIM SHARED compares AS LONG

Fill
compares = 0
start# = TIMER
FOR i = Count - 1 TO 1 STEP -1
  FOR j = 0 TO i - 1
    compares = compares + 1
    IF a(j) > a(j + 1) THEN
      t = a(j)
      a(j) = a(j + 1)
      a(j + 1) = t
    END IF
  NEXT
NEXT
ms& = (TIMER - start#) * 1000
PRINT "Bubble sort    " + STR$(ms&) + " ms" + STR$(compares) + " comparisons, " + Sorted$

Fill
compares = 0
start# = TIMER
FOR i = 1 TO Count - 1
  t = a(i)
  j = i - 1
  DO WHILE j >= 0
    compares = compares + 1
    IF a(j) <= t THEN EXIT DO
    a(j + 1) = a(j)
    j = j - 1
  LOOP
  a(j + 1) = t
NEXT
ms& = (TIMER - start#) * 1000
PRINT "Insertion sort " + STR$(ms&) + " ms" + STR$(compares) + " comparisons, " + Sorted$

Fill
compares = 0
start# = TIMER
gap = Count \ 2
DO WHILE gap > 0
  FOR i = gap TO Count - 1
    t = a(i)
    j = i
    DO WHILE j >= gap
      compares = compares + 1
      IF a(j - gap) <= t THEN EXIT DO
      a(j) = a(j - gap)
      j = j - gap
    LOOP
    a(j) = t
  NEXT
  gap = gap \ 2
LOOP
ms& = (TIMER - start#) * 1000
PRINT "Shell sort     " + STR$(ms&) + " ms" + STR$(compares) + " comparisons, " + Sorted$

Fill
compares = 0
start# = TIMER
QuickSort 0, Count - 1
ms& = (TIMER - start#) * 1000
PRINT "Quicksort      " + STR$(ms&) + " ms" + STR$(compares) + " comparisons, " + Sorted$
PRINT "Smallest" + STR$(a(0)) + ", largest" + STR$(a(Count - 1))
END

' The same numbers every time: a linear congruential generator.
SUB Fill
  seed = 2024
  FOR k = 0 TO Count - 1
    seed = (seed * 1103 + 12345) MOD 65536
    a(k) = seed MOD 1000
  NEXT
END SUB

SUB QuickSort(lo&, hi&)
  IF lo& >= hi& THEN EXIT SUB
  pivot = a((lo& + hi&) \ 2)
  i = lo&
  j = hi&
  DO WHILE i <= j
    compares = compares + 1
    DO WHILE a(i) < pivot
      i = i + 1
      compares = compares + 1
    LOOP
    compares = compares + 1
    DO WHILE a(j) > pivot
      j = j - 1
      compares = compares + 1
    LOOP
    IF i <= j THEN
      t = a(i)
      a(i) = a(j)
      a(j) = t
      i = i + 1
      j = j - 1
    END IF
  LOOP
  QuickSort lo&, j
  QuickSort i, hi&
END SUB

FUNCTION Sorted$
  Sorted$ = "sorted"
  FOR k = 1 TO Count - 1
    IF a(k - 1) > a(k) THEN Sorted$ = "NOT SORTED"
  NEXT
END FUNCTION
