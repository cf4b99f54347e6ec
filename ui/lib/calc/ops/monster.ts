// Argument and result types of the monster operations.
// eslint-disable-next-line @typescript-eslint/no-empty-object-type
export interface MonsterOperations {}
